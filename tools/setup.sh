#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: when everything is present it prints nothing and changes nothing.
#   tools/setup.sh            what building, testing and playing need
#   tools/setup.sh --measure  also the measuring tools (Xvfb for windowed figures,
#                             hyperfine, perf): tools/startup_figures.py, frame_costs.py
#   tools/setup.sh --assets   also what tools/generate_assets.py runs (sox with Ogg
#                             Vorbis; ImageMagick for its --sheet)
# The options can be given together.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libssl-dev
  libcurl4-openssl-dev  # headers; brings libcurl4, the libcurl.so.4 opened at the first web request
  libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-tidy libclang-rt-14-dev fonts-dejavu-core
  python3 time  # the soak (tools/soak.sh) and the report plot
)
for option in "$@"; do
  case "$option" in
    --measure) PACKAGES+=(xvfb xauth hyperfine linux-perf imagemagick) ;;
    --assets) PACKAGES+=(sox libsox-fmt-base imagemagick) ;;
    *) echo "usage: tools/setup.sh [--measure] [--assets]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
