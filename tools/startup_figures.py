#!/usr/bin/env python3
"""Start-up and memory figures of the game, measured side by side in one run.

  tools/startup_figures.py [BINARY] [--runs N]      (default build/release/vantle, 5 runs)

Each figure is the median of N runs (the range follows in brackets):
  window, first frame      process start to the first presented frame, software renderer
  window, menu interactive process start to the main menu taking taps (0.7 s of it is the
                           game's own start-up delay), software renderer
  window (GPU), first frame the same with SDL's default renderer (Mesa's where no GPU is)
  headless, first frame    process start to the end of the first frame
  headless, whole run      process start to exit for one frame
  window RSS in play       resident memory while the bot plays (median of samples taken
                           after 3 s, and the largest), software and default renderer
  headless RSS in play     the same, headless

Times are taken by this script: from just before it starts the process to the moment the
process's -v line for the milestone arrives ("Window: first frame after", "frame 1: game",
"start-up: main menu interactive"). The software renderer is asked for through SDL's
settings (SDL_RENDER_DRIVER=software, SDL_FRAMEBUFFER_ACCELERATION=0: what the game's
--software-renderer sets), so older builds are measured alike. The
windowed runs start from a data folder whose first start (privacy policy, tutorial) is
done, so they open the main menu. Windows are made on an Xvfb server this script starts
(bash tools/setup.sh --measure) unless --display is given. The audio device is whatever the machine
has (none on a server: SDL's ALSA driver then fails and the game runs silent).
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

FIRST_WINDOW_FRAME = "Window: first frame after"
FIRST_FRAME = "frame 1: game"
MENU_INTERACTIVE = "start-up: main menu interactive after"
FIRST_START_SCRIPT = "at 40 tap Accept\nat 160 tap Play\nat 220 quit\n"
RSS_SETTLE_SECONDS = 3.0


class Run:
    """One process: when each watched line arrived, and its resident memory over time."""

    def __init__(self, command, env, watch, sample_rss=False, timeout=60):
        self.stamps = {}
        self.rss = []  # (seconds since start, kB)
        start = time.perf_counter()
        proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, bufsize=1)
        sampler = None
        if sample_rss:
            sampler = threading.Thread(target=self._sample, args=(proc, start), daemon=True)
            sampler.start()
        tail = []
        for line in proc.stderr:
            now = time.perf_counter() - start
            for key in watch:
                if key in line and key not in self.stamps:
                    self.stamps[key] = now * 1000.0
            tail = (tail + [line])[-20:]
        proc.wait(timeout=timeout)
        self.wall_ms = (time.perf_counter() - start) * 1000.0
        if sampler:
            sampler.join()
        if proc.returncode != 0:
            sys.exit(f"startup_figures: {' '.join(command)} exited {proc.returncode}:\n"
                     + "".join(tail))

    def _sample(self, proc, start):
        status = f"/proc/{proc.pid}/status"
        while proc.poll() is None:
            try:
                with open(status, encoding="ascii") as f:
                    for line in f:
                        if line.startswith("VmRSS:"):
                            self.rss.append((time.perf_counter() - start, int(line.split()[1])))
            except OSError:
                break
            time.sleep(0.02)

    def steady_rss_mb(self):
        later = [kb for t, kb in self.rss if t >= RSS_SETTLE_SECONDS] or [kb for _, kb in self.rss]
        return statistics.median(later) / 1024.0, max(kb for _, kb in self.rss) / 1024.0


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("startup_figures: no Xvfb (bash tools/setup.sh --measure installs it), or pass --display")
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write,),
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("startup_figures: Xvfb did not start")
    return server, ":" + number


def first_started_folder(binary, root):
    folder = os.path.join(root, "first-start-done")
    script = os.path.join(root, "first-start.txt")
    with open(script, "w", encoding="ascii") as f:
        f.write(FIRST_START_SCRIPT)
    subprocess.run([binary, "--headless", "--data-dir", folder, "--script", script],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return folder


def fresh_copy(folder, root, n):
    copy = os.path.join(root, f"run-{n}")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(folder, copy)
    return copy


def summary(values, unit):
    ordered = sorted(values)
    return f"{statistics.median(ordered):7.1f} {unit}  [{ordered[0]:.1f} .. {ordered[-1]:.1f}]"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binary", nargs="?", default="build/release/vantle")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--display", help="an X display to use instead of a private Xvfb")
    parser.add_argument("--play-frames", type=int, default=600,
                        help="frames the bot plays in the windowed memory runs (60 a second)")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    server = None
    display = args.display
    if not display:
        server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_AUDIODRIVER", None)
    env.pop("SDL_VIDEODRIVER", None)
    figures = {}

    def add(name, value):
        figures.setdefault(name, [])
        if value is not None:
            figures[name].append(value)

    # The software renderer as SDL's own settings ask for it (what --software-renderer
    # sets), so a build from before that option is measured the same way.
    software = dict(env, SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")

    try:
        with tempfile.TemporaryDirectory(prefix="vantle-startup-") as root:
            ready = first_started_folder(binary, root)
            for n in range(args.runs):
                # Interleaved, so a busy moment of the machine hits every figure alike.
                run = Run([binary, "-v", "--frames", "120", "--data-dir",
                           fresh_copy(ready, root, n)], software,
                          [FIRST_WINDOW_FRAME, MENU_INTERACTIVE])
                add("window, first frame (software)", run.stamps.get(FIRST_WINDOW_FRAME))
                add("window, menu interactive (software)", run.stamps.get(MENU_INTERACTIVE))
                run = Run([binary, "-v", "--frames", "120", "--data-dir",
                           fresh_copy(ready, root, n)], env, [FIRST_WINDOW_FRAME, MENU_INTERACTIVE])
                add("window, first frame (default renderer)", run.stamps.get(FIRST_WINDOW_FRAME))
                add("window, menu interactive (default renderer)",
                    run.stamps.get(MENU_INTERACTIVE))
                run = Run([binary, "-v", "--headless", "--frames", "1", "--data-dir",
                           fresh_copy(ready, root, n)], env, [FIRST_FRAME])
                add("headless, first frame", run.stamps.get(FIRST_FRAME))
                add("headless, whole one-frame run", run.wall_ms)
            for n in range(args.runs):
                for label, run_env in (("software", software), ("default renderer", env)):
                    run = Run([binary, "--autoplay", "1", "--frames", str(args.play_frames),
                               "--data-dir", fresh_copy(ready, root, n)], run_env, [],
                              sample_rss=True)
                    steady, peak = run.steady_rss_mb()
                    add(f"window RSS in play ({label}), steady", steady)
                    add(f"window RSS in play ({label}), largest", peak)
                run = Run([binary, "--headless", "--autoplay", "1", "--rounds", "3", "--data-dir",
                           fresh_copy(ready, root, n)], env, [], sample_rss=True)
                steady, peak = run.steady_rss_mb()
                # A headless run plays far faster than real time: all of it counts.
                add("headless RSS in play, median", statistics.median(kb for _, kb in run.rss) / 1024)
                add("headless RSS in play, largest", peak)
    finally:
        if server:
            server.terminate()
            server.wait()

    print(f"{binary}: {args.runs} runs each, medians [min .. max]")
    for name, values in figures.items():
        shown = summary(values, "MB" if "RSS" in name else "ms") if values else "    n/a"
        print(f"  {name:<46} {shown}")


if __name__ == "__main__":
    main()
