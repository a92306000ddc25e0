#!/usr/bin/env bash
# The browser build. `bash tools/web.sh` installs what it needs (Debian's
# emscripten and the tools it runs), builds the libraries for WebAssembly from
# Debian's source packages (tools/web-deps.sh, cached under build/web-deps/ by
# their source versions), builds the game and writes build/web/: vantle.html
# (the page, also as index.html), vantle.js, vantle.wasm and vantle.data (the
# packed assets), the web app manifest with its icons and the service worker
# (sw.js) that keeps them for offline play.
#   --serve [PORT]  then serves build/web/ on 127.0.0.1 (default port 8080)
#   --test          then runs the page's browser test (tools/web-test/; needs
#                   chromium, node and npm, installed when missing)
#   --check         only says (exit status 0) whether everything the build and
#                   its test need is installed; installs nothing
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=${VANTLE_WEB_JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

serve="" port=8080 test="" check=""
while [ $# -gt 0 ]; do
    case "$1" in
        --serve) serve=1; if [ "${2:-}" != "" ] && [ "${2#-}" = "$2" ]; then port=$2; shift; fi ;;
        --test) test=1 ;;
        --check) check=1; test=1 ;;
        *) echo "usage: bash tools/web.sh [--serve [PORT]] [--test] [--check]" >&2; exit 2 ;;
    esac
    shift
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
need=()
for p in emscripten cmake ninja-build python3 nlohmann-json3-dev libcli11-dev dpkg-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ -n "$test" ]; then
    for p in chromium nodejs npm; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            command -v "${p/nodejs/node}" >/dev/null || need+=("$p")
    done
fi
if [ -n "$check" ]; then
    [ ${#need[@]} -eq 0 ] || { echo "web: missing ${need[*]} (bash tools/web.sh installs them)"; exit 1; }
    version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo "?"; }
    echo "web: everything the build and its test need is installed: emscripten $(version emscripten)," \
        "chromium $(version chromium), node $(node --version 2>/dev/null || echo "?"), npm $(npm --version 2>/dev/null || echo "?")"
    exit 0
fi
if [ ${#need[@]} -gt 0 ]; then
    echo "web: installing ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

source tools/stage.sh
PREFIX=$(stage "browser libraries" bash tools/web-deps.sh | tail -1)

# The header-only libraries come from the system's packages; the browser
# build finds them beside the libraries built for it.
mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
ln -sfn /usr/include/nlohmann "$PREFIX/include/nlohmann"
ln -sfn /usr/include/CLI "$PREFIX/include/CLI"
for pkg in nlohmann_json CLI11; do
    rm -rf "$PREFIX/share/cmake/$pkg"
    cp -r "/usr/share/cmake/$pkg" "$PREFIX/share/cmake/$pkg"
done

BUILD=$ROOT/build/web-build
emcmake cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVANTLE_TESTS=OFF -DVANTLE_BENCH=OFF -DVANTLE_WERROR="${VANTLE_WERROR:-OFF}" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DOPENSSL_ROOT_DIR="$PREFIX" -DOPENSSL_USE_STATIC_LIBS=ON \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >"$ROOT/build/web-configure.log" 2>&1 ||
    { tail -30 "$ROOT/build/web-configure.log" >&2; exit 1; }
targets=(vantle)
if [ -n "$test" ]; then targets+=(vantle_http_check); fi
stage "browser build" nice cmake --build "$BUILD" --target "${targets[@]}" -j "$JOBS"

OUT=$ROOT/build/web
rm -rf "$OUT" && mkdir -p "$OUT"
cp "$BUILD/vantle.html" "$BUILD/vantle.js" "$BUILD/vantle.wasm" "$BUILD/vantle.data" "$OUT/"
cp "$OUT/vantle.html" "$OUT/index.html"
# Installable and playable offline: the manifest, its icons (tools/generate_assets.py
# --icons) and the service worker, whose cache is named by the build's content hash.
cp "$ROOT/tools/web/manifest.webmanifest" "$OUT/"
cp -r "$ROOT/tools/web/icons" "$OUT/icons"
offline=(./ index.html vantle.html vantle.js vantle.wasm vantle.data manifest.webmanifest
         icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)
hash=$(cd "$OUT" && cat index.html vantle.js vantle.wasm vantle.data manifest.webmanifest icons/*.png |
       sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${offline[@]}")
sed -e "s|{{{ BUILD_HASH }}}|$hash|" -e "s|{{{ BUILD_FILES }}}|${list%, }|" \
    "$ROOT/tools/web/sw.js" >"$OUT/sw.js"
raw=$(du -cb "$OUT"/vantle.{js,wasm,data} | tail -1 | cut -f1)
packed=$(for f in "$OUT"/vantle.{html,js,wasm,data}; do gzip -9 -c "$f" | wc -c; done | awk "{s += \$1} END {print s}")
echo "web: build/web/ written: $((raw / 1024)) KiB, $((packed / 1024)) KiB compressed (gzip -9)"

if [ -n "$test" ]; then
    stage "browser test" bash tools/web-test/run.sh
fi
if [ -n "$serve" ]; then
    echo "web: serving build/web/ at http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 tools/web/serve.py "$OUT" "$port"
fi
