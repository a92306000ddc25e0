#!/usr/bin/env bash
# The screens tour: every screen and popup of the game from a fresh data folder,
# with a picture of each, at the phone, tall-phone and tablet sizes (540x960,
# 540x1170, 768x1024), headless. Open the pictures and look at them.
#   tools/tour/screens.sh [BINARY] [OUT]   (defaults: build/release/vantle, build/tour)
# OUT/<size>/NN-<screen>.png, and OUT/<size>/end.json (the state dump at the end).
# The round earns coins (the beam turns in circles), so the lost round offers to
# double them; after the advert the reward dialog shows. In the shop the grid is
# dragged, then the part advert is watched, so its cooldown shows.
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=${1:-build/release/vantle}
out=${2:-build/tour}
[ -x "$binary" ] || { echo "screens.sh: no $binary (build the release preset)" >&2; exit 2; }

for size in ${SIZES:-540x960 540x1170 768x1024}; do
  w=${size%x*} h=${size#*x}
  dir="$out/$size"
  rm -rf "$dir" && mkdir -p "$dir/data"
  python3 - "$w" "$h" "$dir" >"$dir/tour.txt" <<'PY'
import math, sys
w, h, d = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
cx, cy = w / 2, h / 2
lines = []
def at(frame, command): lines.append(f"at {frame} {command}")
def shot(frame, name): at(frame, f"screenshot {d}/{name}.png")
shot(3, "01-policy-first-frames")
shot(60, "02-policy")
at(70, "tap Accept")
shot(180, "03-tutorial")
at(190, "tap Play")
# Turn the beam in circles for a while: hits, coins.
at(230, f"touch-down {cx + 130:.0f} {cy:.0f}")
for f in range(231, 560):
    a = 0.1 * (f - 230)
    at(f, f"touch-move {cx + 130 * math.cos(a):.0f} {cy + 130 * math.sin(a):.0f}")
shot(300, "04-round-start")
shot(500, "05-round")
at(560, "touch-up")
shot(1000, "06-lost")
at(1010, "tap DoubleCoins")
shot(1100, "07-advert")
at(1450, "tap AdClose")
shot(1520, "08-reward-dialog")
at(1530, "tap NormalNext")
at(1540, "tap LoseMenu")  # when the round earned nothing there was no offer
shot(1700, "09-menu")
at(1710, "tap Customise")
shot(1790, "10-customise")
# Drag the grid up: the rows pass under the header.
x, y = cx, h * 0.35
at(1800, f"touch-down {x:.0f} {y:.0f}")
for i in range(1, 11):
    at(1800 + i, f"touch-move {x:.0f} {y + 30 * i:.0f}")
shot(1812, "11-customise-scrolled")
at(1813, "touch-up")
at(1900, "tap UnlockPart")
at(2350, "tap AdClose")  # then the part roulette runs
shot(3150, "12-customise-cooldown")
at(3160, "tap Back")
at(3260, "tap Settings")
shot(3340, "13-settings")
at(3350, "tap Music")
at(3352, "tap Vibrations")
shot(3380, "14-settings-off")
at(3390, "tap Music")
at(3392, "tap Vibrations")
at(3420, "tap Privacy")
shot(3424, "15-policy-reopened-first-frames")
shot(3500, "16-policy-reopened")
at(3510, "tap Close")
shot(3570, "17-menu-after-policy")  # the policy took the settings' place
shot(3660, "18-menu-after-settings")
# A round from the menu: touch the beam, let go; pause it.
at(3700, f"touch-down {cx + 130:.0f} {cy:.0f}")
at(3710, "touch-up")
shot(3760, "19-round-from-menu")
at(3770, "tap Pause")
shot(3830, "20-pause")
at(3840, "tap PauseSettings")
shot(3910, "21-settings-from-pause")
at(3920, "tap Close")
at(3980, "tap PauseMenu")
shot(4120, "22-menu-again")
at(4130, f"dump {d}/end.json")
at(4140, "quit")
print("\n".join(lines))
PY
  # A tap that finds nothing is an error of the run, not of the tour: the round's course
  # decides whether the offer shows (and so which of DoubleCoins / LoseMenu is there).
  "$binary" --headless --size "$size" --seed "${SEED:-5}" --data-dir "$dir/data" \
    --script "$dir/tour.txt" >"$dir/log.txt" 2>&1 || true
  pictures=$(ls "$dir"/*.png 2>/dev/null | wc -l)
  missed=$(grep -o "tap: no GUI element named '[^']*'" "$dir/log.txt" | sed "s/.*named //" | tr '\n' ' ' || true)
  echo "$size: $pictures pictures in $dir${missed:+; taps that found nothing: $missed}"
  [ "$pictures" -eq "$(grep -c screenshot "$dir/tour.txt")" ] || { echo "screens.sh: $size stopped early (see $dir/log.txt)" >&2; exit 1; }
done
