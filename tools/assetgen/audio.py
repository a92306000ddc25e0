"""The game's sounds: one file per clip id, synthesised here (standard library only) and
finished with sox (reverb, level, Ogg Vorbis for the music). sox runs with -R and -D
(repeatable, no dither), so the same script writes the same files.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 44100


def note(name):
    """Frequency of a note name such as 'A4', 'C#5', 'Eb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12.0)


class Track:
    """A mono (or stereo) float buffer that voices are added into."""

    def __init__(self, seconds, channels=1, wrap=False):
        self.n = int(seconds * RATE)
        self.channels = channels
        self.wrap = wrap  # samples past the end wrap to the start (seamless loops)
        self.data = [[0.0] * self.n for _ in range(channels)]

    def add(self, start, samples, gain=1.0, pan=0.0):
        s0 = int(start * RATE)
        gains = [gain] if self.channels == 1 else [gain * math.cos((pan + 1) * math.pi / 4),
                                                   gain * math.sin((pan + 1) * math.pi / 4)]
        for ch, g in enumerate(gains):
            buf = self.data[ch]
            for i, v in enumerate(samples):
                j = s0 + i
                if j >= self.n:
                    if not self.wrap:
                        break
                    j %= self.n
                buf[j] += v * g

    def write(self, path):
        peak = max(max(abs(v) for v in ch) for ch in self.data) or 1.0
        scale = 0.9 / peak
        with wave.open(path, "wb") as w:
            w.setnchannels(self.channels)
            w.setsampwidth(2)
            w.setframerate(RATE)
            frames = bytearray()
            for i in range(self.n):
                for ch in range(self.channels):
                    v = int(round(self.data[ch][i] * scale * 32767))
                    frames += struct.pack("<h", max(-32768, min(32767, v)))
            w.writeframes(bytes(frames))


# --- voices -------------------------------------------------------------------------

def tone(seconds, freq, env, shape="sine", vibrato=(0.0, 0.0)):
    """An oscillator whose frequency may be a function of time; env(t) gives the level."""
    out = []
    phase = 0.0
    f = freq if callable(freq) else (lambda t, v=freq: v)
    vib_rate, vib_depth = vibrato
    for i in range(int(seconds * RATE)):
        t = i / RATE
        fr = f(t) * (1 + vib_depth * math.sin(2 * math.pi * vib_rate * t))
        phase += 2 * math.pi * fr / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "soft-square":  # odd harmonics, gently rolled off
            v = sum(math.sin(k * phase) / k ** 1.6 for k in (1, 3, 5, 7))
        elif shape == "warm":  # all harmonics falling fast: a mellow saw
            v = sum(math.sin(k * phase) / k ** 2.0 for k in range(1, 7))
        else:
            raise ValueError(shape)
        out.append(v * env(t))
    return out


def bell(seconds, freq, decay=1.2, brightness=2.0, ratio=3.5):
    """Two-operator FM: a clear bell whose overtones fade faster than its body."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        index = brightness * math.exp(-t * 6.0)
        mod = math.sin(2 * math.pi * freq * ratio * t) * index
        amp = math.exp(-t * decay) * min(1.0, t * 400)
        out.append(math.sin(2 * math.pi * freq * t + mod) * amp)
    return out


def pluck(seconds, freq, damping=0.996, seed=0):
    """Karplus-Strong string: a soft, natural pluck."""
    rnd = random.Random(seed)
    period = max(2, int(RATE / freq))
    buf = [rnd.uniform(-1, 1) for _ in range(period)]
    # Pre-smooth the burst so the attack is round rather than scratchy.
    buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        k = i % period
        v = buf[k]
        buf[k] = damping * 0.5 * (v + buf[(k + 1) % period])
        out.append(v)
    return out


def noise(seconds, env, seed=1):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) * env(i / RATE) for i in range(int(seconds * RATE))]


def bandpass(samples, centre, q=1.5):
    """State-variable filter; the centre may be a function of time."""
    low = band = 0.0
    out = []
    fc = centre if callable(centre) else (lambda t, v=centre: v)
    damp = 1.0 / q
    for i, x in enumerate(samples):
        f = 2 * math.sin(math.pi * min(fc(i / RATE), RATE / 6) / RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def lowpass(samples, cutoff):
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def decay(rate, attack=0.002):
    return lambda t: min(1.0, t / attack) * math.exp(-t * rate)


def rise_fall(length, peak_at):
    def env(t):
        if t < peak_at:
            return math.sin(t / peak_at * math.pi / 2) ** 2
        return max(0.0, math.cos((t - peak_at) / (length - peak_at) * math.pi / 2)) ** 2
    return env


def sweep(f0, f1, length, curve=2.0):
    return lambda t: f0 + (f1 - f0) * (1 - (1 - min(t / length, 1.0)) ** curve)


# --- the clips ------------------------------------------------------------------------

def gui_button_on_click():
    t = Track(0.12)
    t.add(0, tone(0.1, sweep(1500, 950, 0.04), decay(55, 0.001)))
    t.add(0, lowpass(noise(0.01, decay(400, 0.0005), seed=3), 4000), gain=0.25)
    return t, "gain -n -7"


def gui_button_on_pressed():
    t = Track(0.09)
    t.add(0, tone(0.08, sweep(620, 430, 0.05), decay(60, 0.001)))
    return t, "gain -n -9"


def gui_popup_opened():
    t = Track(0.55)
    t.add(0, tone(0.2, sweep(480, 1080, 0.12), rise_fall(0.2, 0.03)), gain=0.7)
    t.add(0.08, bell(0.45, 1318.5, decay=7, brightness=1.2), gain=0.35)
    return t, "reverb 25 50 40 gain -n -5"


def gui_dialog_opened():
    t = Track(0.9)
    t.add(0.0, bell(0.8, note("E5"), decay=5, brightness=1.5), gain=0.6)
    t.add(0.09, bell(0.8, note("B5"), decay=5, brightness=1.5), gain=0.5)
    return t, "reverb 35 50 50 gain -n -5"


def gui_singlescreen_opened():
    length = 0.42
    t = Track(0.6)
    air = bandpass(noise(length, rise_fall(length, 0.16), seed=5), sweep(350, 2600, length, 1.5), 2.5)
    t.add(0, air, gain=1.0)
    t.add(0.1, tone(0.3, note("A5"), rise_fall(0.3, 0.08)), gain=0.06)
    return t, "reverb 40 60 60 gain -n -8"


def gui_randomization_sound():
    t = Track(1.3)
    seq = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"]
    for i, name in enumerate(seq):
        start = i * 0.06 * (1 + i * 0.05)
        t.add(start, pluck(0.3, note(name), 0.994, seed=i), gain=0.5 + i * 0.03)
    t.add(0.82, bell(0.45, note("C7"), decay=6, brightness=1.0), gain=0.3)
    t.add(0.82, bell(0.45, note("G6"), decay=6, brightness=1.0), gain=0.25)
    return t, "reverb 30 50 50 gain -n -5"


def gui_hit_arrow():
    t = Track(0.26)
    t.add(0, tone(0.2, sweep(980, 260, 0.07, 1.6), decay(22, 0.001)), gain=0.9)
    splat = lowpass(noise(0.12, decay(35, 0.001), seed=11), 1800)
    t.add(0, splat, gain=0.9)
    t.add(0.005, pluck(0.2, note("E6"), 0.99, seed=2), gain=0.25)
    return t, "gain -n -3"


def gui_hit_arrow_bonus():
    t = Track(1.0)
    for i, name in enumerate(["G5", "B5", "D6", "G6"]):
        t.add(i * 0.065, bell(0.7, note(name), decay=5, brightness=1.8), gain=0.55)
    t.add(0.26, bell(0.6, note("D7"), decay=8, brightness=0.8), gain=0.2)
    return t, "reverb 35 50 50 gain -n -3"


def gui_swipe_world():
    length = 0.36
    t = Track(0.5)
    air = bandpass(noise(length, rise_fall(length, 0.1), seed=9), sweep(2600, 500, length, 1.3), 2.2)
    t.add(0, air)
    t.add(0, tone(length, sweep(700, 380, length), rise_fall(length, 0.08)), gain=0.08)
    return t, "reverb 30 60 50 gain -n -6"


def gui_death():
    t = Track(1.0)
    t.add(0, tone(0.85, sweep(340, 62, 0.75, 1.4), rise_fall(0.85, 0.02), "soft-square",
                  vibrato=(7.0, 0.02)), gain=0.55)
    thud = lowpass(noise(0.25, decay(14, 0.002), seed=4), 300)
    t.add(0, thud, gain=1.2)
    return t, "reverb 20 60 40 gain -n -2"


def ambient_default():
    """A calm 16 s loop (A minor: Am F C G, twice): warm pad, soft bass, bell arpeggio."""
    bar = 2.0
    loop = 8 * bar
    t = Track(loop, channels=2, wrap=True)
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]] * 2
    roots = ["A2", "F2", "C3", "G2"] * 2
    for b, (chord, root) in enumerate(zip(chords, roots)):
        start = b * bar

        def pad_env(x, length=bar + 0.6):
            return rise_fall(length, 0.5)(x)
        for k, name in enumerate(chord):
            for detune, pan in ((0.997, -0.5), (1.003, 0.5)):
                voice = lowpass(tone(bar + 0.6, note(name) * detune, pad_env, "warm"), 1400)
                t.add(start, voice, gain=0.075, pan=pan * (0.5 + k * 0.25))
        for beat in (0, 1.5 * bar / 2):
            t.add(start + beat, tone(0.9, note(root), decay(3.5, 0.01)), gain=0.22)
        arp = chord + [chord[1]]
        for step in range(8):
            name = arp[step % 4]
            freq = note(name) * 2
            if step in (3, 7):
                freq *= 2
            pan = -0.6 if step % 2 == 0 else 0.6
            t.add(start + step * bar / 8, bell(0.9, freq, decay=3.5, brightness=0.9, ratio=2.0),
                  gain=0.05 + (0.015 if step % 4 == 0 else 0), pan=pan)
    return t


CLIPS = [
    ("guiPopupOpened", gui_popup_opened),
    ("guiDialogOpened", gui_dialog_opened),
    ("guiSinglescreenOpened", gui_singlescreen_opened),
    ("guiButtonOnClick", gui_button_on_click),
    ("guiButtonOnPressed", gui_button_on_pressed),
    ("guiRandomizationSound", gui_randomization_sound),
    ("guiHitArrow", gui_hit_arrow),
    ("guiHitArrowBonus", gui_hit_arrow_bonus),
    ("guiSwipeWorld", gui_swipe_world),
    ("guiDeath", gui_death),
]


def sox(*args):
    subprocess.run(["sox", "-R", "-D", "-V1", *args], check=True)


def make_effect(name, builder, out_dir, work):
    track, effects = builder()
    raw = os.path.join(work, name + ".raw.wav")
    track.write(raw)
    mid = os.path.join(work, name + ".mid.wav")
    out = os.path.join(out_dir, name + ".wav")
    # Trim the silence that reverb leaves at the end, then fade the last 10 ms so it
    # ends without a click (a second pass: fade needs the trimmed length).
    sox(raw, mid, *effects.split(), "reverse", "silence", "1", "0.001", "-70d", "reverse")
    sox(mid, "-b", "16", "-r", "32000", out, "fade", "t", "0", "-0", "0.01")
    return out


def make_music(out_dir, work):
    track = ambient_default()
    raw = os.path.join(work, "ambient.raw.wav")
    track.write(raw)
    triple = os.path.join(work, "ambient.triple.wav")
    # Reverb over three copies, keeping the middle one: its start carries the tail of
    # the copy before, so the loop joins without a seam.
    sox(raw, raw, raw, triple, "reverb", "45", "50", "80", "60", "10", "-3")
    loop_seconds = track.n / RATE
    out = os.path.join(out_dir, "ambientDefault.ogg")
    sox(triple, "-C", "3", out, "trim", str(loop_seconds), str(loop_seconds), "gain", "-n", "-4")
    return out


def generate(out_dir, only=None):
    os.makedirs(out_dir, exist_ok=True)
    written = []
    with tempfile.TemporaryDirectory() as work:
        for name, builder in CLIPS:
            if only and name not in only:
                continue
            written.append(make_effect(name, builder, out_dir, work))
        if not only or "ambientDefault" in only:
            written.append(make_music(out_dir, work))
    return written
