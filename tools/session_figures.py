#!/usr/bin/env python3
"""Whole-session figures: memory and frame work over whole bot rounds from a first start.

  tools/session_figures.py [BINARY ...] [--rounds 5] [--display :N] [--only KIND]

Each binary (default build/release/vantle; give two to measure them side by side in one
run) plays --rounds bot rounds of mode 1 (--autoplay 1) from a fresh data folder (the
privacy policy and the tutorial come first, as on a phone's first start), three ways:

  window, software     -v --software-renderer: resident memory, and the work of every
                       frame (the game and the drawing: the "frame N: game X ms, render
                       Y ms" lines -v logs), with the share of frames over 16.7 ms and
                       the median drawing by 10-second slice of each round's play
  window, default      SDL's default renderer (Mesa's GL where no GPU is): memory
  headless             --headless: memory

Memory is the process's VmRSS, sampled every 20 ms: the median after the first 3 s
("steady") and the largest. The runs of one binary go one after another, the binaries
take turns, so a busy moment of the machine does not fall on one of them alone. Windows
open on an Xvfb server this script starts (apt-get install xvfb) unless --display is
given; sound is whatever the machine has.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FRAME_LINE = re.compile(r"frame (\d+): game ([0-9.]+) ms, render ([0-9.]+) ms")
DEADLINE_MS = 1000.0 / 60.0
SETTLE_SECONDS = 3.0
SLICE_FRAMES = 600  # 10 s at 60 frames a second


def sample_rss(proc, samples):
    status = f"/proc/{proc.pid}/status"
    start = time.perf_counter()
    while proc.poll() is None:
        try:
            with open(status, encoding="ascii") as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        samples.append((time.perf_counter() - start, int(line.split()[1])))
        except OSError:
            break
        time.sleep(0.02)


def run(command, env, timeout):
    """Runs one session; returns (rss samples, frame lines (game, render) in order)."""
    samples, frames = [], []
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True, bufsize=1)
    sampler = threading.Thread(target=sample_rss, args=(proc, samples), daemon=True)
    sampler.start()
    tail = []
    for line in proc.stderr:
        m = FRAME_LINE.search(line)
        if m:
            frames.append((float(m.group(2)), float(m.group(3))))
        else:
            tail = (tail + [line])[-20:]
    proc.wait(timeout=timeout)
    sampler.join()
    if proc.returncode != 0:
        sys.exit(f"session_figures: {' '.join(command)} exited {proc.returncode}:\n"
                 + "".join(tail))
    return samples, frames


def memory(samples):
    later = [kb for t, kb in samples if t >= SETTLE_SECONDS] or [kb for _, kb in samples]
    return statistics.median(later) / 1024.0, max(kb for _, kb in samples) / 1024.0


def frame_figures(frames):
    work = [g + r for g, r in frames[1:]]  # the first frame starts everything up
    if not work:
        return {}
    ordered = sorted(work)
    over = sum(1 for w in work if w > DEADLINE_MS)
    slices = []
    for i in range(0, len(frames), SLICE_FRAMES):
        part = [r for _, r in frames[i:i + SLICE_FRAMES]]
        slices.append(statistics.median(part))
    return {
        "frames": len(work),
        "over": over,
        "p50": ordered[len(ordered) // 2],
        "p99": ordered[int(0.99 * (len(ordered) - 1))],
        "slices": slices[:8],
    }


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("session_figures: no Xvfb (apt-get install xvfb), or pass --display")
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("session_figures: Xvfb did not start")
    return server, ":" + number


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binaries", nargs="*", default=["build/release/vantle"])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--display", help="an X display to use instead of a private Xvfb")
    parser.add_argument("--only", choices=["software", "default", "headless"], action="append",
                        help="measure only these ways (repeatable)")
    parser.add_argument("--timeout", type=float, default=1800, help="seconds a session may take")
    args = parser.parse_args()
    kinds = args.only or ["software", "default", "headless"]
    binaries = [os.path.abspath(b) for b in args.binaries]
    server, display = None, args.display
    if not display and kinds != ["headless"]:
        server, display = start_xvfb()
    env = dict(os.environ)
    if display:
        env["DISPLAY"] = display
    env.pop("SDL_AUDIODRIVER", None)
    env.pop("SDL_VIDEODRIVER", None)
    software = dict(env, SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
    results = {b: {} for b in binaries}
    try:
        with tempfile.TemporaryDirectory(prefix="vantle-session-") as root:
            for kind in kinds:
                for n, binary in enumerate(binaries):
                    folder = os.path.join(root, f"{kind}-{n}")
                    base = [binary, "--autoplay", "1", "--rounds", str(args.rounds),
                            "--data-dir", folder]
                    if kind == "software":
                        samples, frames = run(base + ["-v", "--size", "540x960"], software,
                                              args.timeout)
                        results[binary]["frames"] = frame_figures(frames)
                    elif kind == "default":
                        samples, _ = run(base + ["--size", "540x960"], env, args.timeout)
                    else:
                        samples, _ = run(base + ["--headless", "--size", "540x960"], env,
                                         args.timeout)
                    results[binary][kind] = memory(samples)
    finally:
        if server:
            server.terminate()
            server.wait()

    labels = {"software": "window, software", "default": "window, default renderer",
              "headless": "headless"}
    print(f"{args.rounds} bot rounds of mode 1 from a first start, 540x960")
    for binary in binaries:
        print(binary)
        for kind in kinds:
            steady, peak = results[binary][kind]
            print(f"  RSS {labels[kind]:<26} steady {steady:6.1f} MB, largest {peak:6.1f} MB")
        f = results[binary].get("frames")
        if f:
            print(f"  frame work (software window): {f['frames']} frames, "
                  f"{f['over']} over 16.7 ms ({100.0 * f['over'] / f['frames']:.2f} %), "
                  f"p50 {f['p50']:.2f} ms, p99 {f['p99']:.2f} ms")
            print("  median drawing by 10 s of frames: "
                  + " -> ".join(f"{s:.1f}" for s in f["slices"]) + " ms")


if __name__ == "__main__":
    main()
