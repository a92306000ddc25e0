#!/usr/bin/env python3
"""Frame costs of a scripted run: what each tap or key of the script adds to its frames.

Runs the game (or the sampler) on a script with -v, in a fresh data folder, reads the
frame-time log ("frame N: game X ms, render Y ms") and prints, per input command of
the script, the costliest game-side frame among the frame it acts in and the next
few, the median of the frames before it, and the difference (what opening the screen
or popup cost). Then the run's costliest frames after the first (which starts
everything up and is shown apart) and the p50 / p99 of every frame's game and render
time. With several runs each figure is the median over the runs.

  tools/frame_costs.py build/release/vantle tools/tour/game_tour.txt --runs 5
  tools/frame_costs.py build/release/vantle tools/tour/sampler_tour.txt --sampler
  tools/frame_costs.py build/release/vantle tools/tour/game_tour.txt --window   # xvfb

--window runs in a window with the software renderer (under xvfb-run when there is
no DISPLAY), so the render column is the real drawing time.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

FRAME_LINE = re.compile(r"frame (\d+): game ([0-9.]+) ms, render ([0-9.]+) ms")
COMMAND_LINE = re.compile(r"^at (\d+) (tap|key-down|type|touch-down) ?(.*)$")
BASELINE_FRAMES = 30  # frames before a command that give its baseline
WINDOW_FRAMES = 6  # the command's own frame and the next ones


def read_commands(script):
    commands = []
    with open(script, encoding="utf-8") as f:
        for line in f:
            m = COMMAND_LINE.match(line.strip())
            if m:
                commands.append((int(m.group(1)), f"{m.group(2)} {m.group(3)}".strip()))
    return commands


def run_once(args, data_dir):
    command = [args.binary, "-v", "--data-dir", data_dir, "--script", args.script]
    if args.sampler:
        command.append("--sampler")
    if args.window:
        command.append("--software-renderer")
        if not os.environ.get("DISPLAY"):
            if not shutil.which("xvfb-run"):
                sys.exit("frame_costs: --window needs a DISPLAY or xvfb-run (bash tools/setup.sh --measure installs it)")
            command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + command
    else:
        command[1:1] = ["--headless", "--size", args.size]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, env=env, check=False)
    frames = {}
    for line in done.stderr.splitlines():
        m = FRAME_LINE.search(line)
        if m:
            frames[int(m.group(1))] = (float(m.group(2)), float(m.group(3)))
    if done.returncode != 0 or not frames:
        sys.exit(f"frame_costs: the run failed ({done.returncode}):\n{done.stderr[-2000:]}")
    return frames


def percentile(values, q):
    ordered = sorted(values)
    return ordered[int(q * (len(ordered) - 1))]


def measure(frames, commands):
    game = {n: g for n, (g, _) in frames.items()}
    total = {n: g + r for n, (g, r) in frames.items()}
    rows = []
    for frame, what in commands:
        span = [n for n in range(frame, frame + WINDOW_FRAMES) if n in total]
        before = [total[n] for n in range(frame - BASELINE_FRAMES, frame) if n in total]
        if not before or not span:
            continue
        base = statistics.median(before)
        base_game = statistics.median(game[n] for n in range(frame - BASELINE_FRAMES, frame)
                                      if n in game)
        peak = max(span, key=total.get)
        rows.append((frame, what, base, total[peak], total[peak] - base, game[peak] - base_game))
    render = [r for _, r in frames.values()]
    # The first frame starts everything up (pools, first layouts): it is start-up, shown apart.
    running = [n for n in game if n > 1] or list(game)
    worst = max(running, key=game.get)
    worst_total = max(running, key=total.get)
    summary = {
        "first_frame_game_ms": game.get(1, 0.0),
        "first_frame_total_ms": total.get(1, 0.0),
        "worst_game_frame": worst,
        "worst_game_ms": game[worst],
        "worst_total_frame": worst_total,
        "worst_total_ms": total[worst_total],
        "game_p50_ms": percentile(list(game.values()), 0.5),
        "game_p99_ms": percentile(list(game.values()), 0.99),
        "render_p50_ms": percentile(render, 0.5),
        "render_p99_ms": percentile(render, 0.99),
    }
    return rows, summary


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binary")
    parser.add_argument("script")
    parser.add_argument("--sampler", action="store_true", help="run the framework sampler")
    parser.add_argument("--window", action="store_true",
                        help="a window with the software renderer instead of --headless")
    parser.add_argument("--size", default="540x960", help="headless screen size (WxH)")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    commands = read_commands(args.script)
    runs = []
    for _ in range(max(1, args.runs)):
        with tempfile.TemporaryDirectory(prefix="vantle-frame-costs-") as data_dir:
            runs.append(measure(run_once(args, data_dir), commands))

    print(f"{len(runs)} run(s) of {args.script}; medians over the runs, in ms. A frame's cost is "
          "game + render (render: the text layout headless, the layout and drawing in a window)")
    print(f"{'frame':>6}  {'command':<24} {'before':>7} {'peak':>7} {'added':>7} {'of it game':>10}")
    for i, (frame, what, *_rest) in enumerate(runs[0][0]):
        cells = [statistics.median(run[0][i][k] for run in runs) for k in (2, 3, 4, 5)]
        print(f"{frame:>6}  {what[:24]:<24} {cells[0]:7.2f} {cells[1]:7.2f} {cells[2]:7.2f} "
              f"{cells[3]:10.2f}")
    print("after the first frame:")
    for key in ("worst_game_ms", "worst_total_ms", "first_frame_game_ms", "first_frame_total_ms",
                "game_p50_ms", "game_p99_ms", "render_p50_ms",
                "render_p99_ms"):
        values = [run[1][key] for run in runs]
        print(f"{key}: {statistics.median(values):.2f} (runs: "
              + ", ".join(f"{v:.2f}" for v in values) + ")")
    for key in ("worst_game_frame", "worst_total_frame"):
        print(f"{key}: " + ", ".join(str(run[1][key]) for run in runs))


if __name__ == "__main__":
    main()
