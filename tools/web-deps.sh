#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly from Debian's source
# packages: SDL2 with SDL2_image (PNG through its built-in stb_image, PNG saving
# through miniz), SDL2_ttf (FreeType, no HarfBuzz), SDL2_mixer (WAV and Ogg Vorbis
# through its built-in stb_vorbis), Box2D, fmt and OpenSSL's libcrypto.
#
# The result is a prefix of static libraries and headers under
# build/web-deps/<key>/ (or $VANTLE_WEB_DEPS/<key>/), where <key> names the
# source versions and this recipe; a run whose key is already built does
# nothing. Prints the prefix on its last line of standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
DEPS=${VANTLE_WEB_DEPS:-$ROOT/build/web-deps}
JOBS=${VANTLE_WEB_JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The source packages built below, in the cache key with their versions.
PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d fmtlib openssl)
# Part of the cache key too: raise it whenever the way they are built changes.
RECIPE=1

log() { echo "web-deps: $*" >&2; }

# Source packages come from deb-src entries beside the machine's own entries for
# Debian's archive (those signed by its keyring), so they name the same mirror
# and suites as the binary packages; other archives are left out.
debian_src_entries() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && [ "$f" != "$1" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb/ && /debian-archive-keyring/ {
                 sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
}
debian_src_lines() {
    grep -hE '^deb +(\[[^]]*\] +)?[a-z]+://[^ ]+/debian(-security)?/? ' \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' || true
}
ensure_deb_src() {
    local list=/etc/apt/sources.list.d/vantle-web-src.sources
    local lines=/etc/apt/sources.list.d/vantle-web-src.list
    if [ -f "$list" ] || [ -f "$lines" ]; then return; fi
    local tmp
    tmp=$(mktemp)
    debian_src_entries "$list" >"$tmp"
    if [ -s "$tmp" ]; then
        log "adding deb-src entries beside the machine's entries for Debian's archive ($list)"
        $SUDO install -m 644 "$tmp" "$list"
    else
        debian_src_lines >"$tmp"
        if [ ! -s "$tmp" ]; then
            rm -f "$tmp"
            log "no entry for Debian's archive in /etc/apt/sources.list*: add one, then run again"
            exit 1
        fi
        log "adding deb-src lines beside the machine's lines for Debian's archive ($lines)"
        $SUDO install -m 644 "$tmp" "$lines"
    fi
    rm -f "$tmp"
    $SUDO apt-get update -qq
}

# Versions of a source package the archive lists, newest first.
versions_of() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u |
        sort -r -V | while read -r v; do echo "$v"; done
}

# Fetches and unpacks one source package into $DEPS/src; an index can name a
# version whose files the mirror no longer (or not yet) carries, so each listed
# version is tried, newest first. Prints the unpacked folder.
fetch_source() {
    local pkg=$1 v dir
    mkdir -p "$DEPS/src"
    for v in $(versions_of "$pkg"); do
        dir=$(ls -d "$DEPS/src/$pkg-$(upstream_of "$v")" 2>/dev/null || true)
        if [ -n "$dir" ] && [ -f "$dir/.vantle-version" ] && [ "$(cat "$dir/.vantle-version")" = "$v" ]; then
            echo "$dir"; return 0
        fi
        if (cd "$DEPS/src" && apt-get source -qq "$pkg=$v" >/dev/null 2>&1); then
            dir="$DEPS/src/$pkg-$(upstream_of "$v")"
            echo "$v" >"$dir/.vantle-version"
            echo "$dir"; return 0
        fi
    done
    log "could not fetch the source of $pkg"; return 1
}

# 1:1.2.13.dfsg-1 -> 1.2.13.dfsg (the folder dpkg-source unpacks into)
upstream_of() { local v=${1#*:}; echo "${v%-*}"; }

cmake_build() {  # folder, build name, cmake options...
    local src=$1 name=$2; shift 2
    log "building $name"
    emcmake cmake -S "$src" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2 -fexceptions" "$@" >"$WORK/$name.log" 2>&1 ||
        { tail -30 "$WORK/$name.log" >&2; return 1; }
    nice cmake --build "$WORK/$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 &&
        cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 ||
        { tail -30 "$WORK/$name.log" >&2; return 1; }
}

build_openssl() {  # libcrypto alone: no sockets, threads, engines or assembly in the browser
    local src=$1
    log "building libcrypto"
    rm -rf "$WORK/openssl" && cp -a "$src" "$WORK/openssl"
    (
        cd "$WORK/openssl"
        ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
            no-afalgeng no-sock no-ui-console --prefix="$PREFIX" \
            CC=emcc AR=emar RANLIB=emranlib CFLAGS=-O2 >"$WORK/openssl.log" 2>&1
        nice make -j "$JOBS" build_generated libcrypto.a >>"$WORK/openssl.log" 2>&1
        mkdir -p "$PREFIX/lib" "$PREFIX/include"
        cp libcrypto.a "$PREFIX/lib/"
        cp -r include/openssl "$PREFIX/include/"
    ) || { tail -30 "$WORK/openssl.log" >&2; return 1; }
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
ensure_deb_src

declare -A SRC
key_text=""
for p in "${PACKAGES[@]}"; do
    SRC[$p]=$(fetch_source "$p")
    key_text+="$p=$(cat "${SRC[$p]}/.vantle-version")"$'\n'
done
key_text+="emscripten=$(emcc --version | sed -n 1p)"$'\n'
key_text+="recipe=$RECIPE"$'\n'
KEY=$(printf '%s' "$key_text" | sha256sum | cut -c1-12)
PREFIX=$DEPS/$KEY
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"; exit 0
fi

log "building into $PREFIX:"$'\n'"$key_text"
rm -rf "$PREFIX"
mkdir -p "$PREFIX"
WORK=$DEPS/work-$KEY
rm -rf "$WORK" && mkdir -p "$WORK"

cmake_build "${SRC[libsdl2]}" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cmake_build "${SRC[freetype]}" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build "${SRC[libsdl2-image]}" sdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# Its installed package file asks for libpng even when stb_image reads the PNGs.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
cmake_build "${SRC[libsdl2-ttf]}" sdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
cmake_build "${SRC[libsdl2-mixer]}" sdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
cmake_build "${SRC[box2d]}" box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
cmake_build "${SRC[fmtlib]}" fmt -DFMT_TEST=OFF -DFMT_DOC=OFF
build_openssl "${SRC[openssl]}"

printf '%s' "$key_text" >"$PREFIX/.complete"
rm -rf "$WORK"
# Libraries built from older sources or recipes are not used again.
for old in "$DEPS"/*/.complete; do
    [ "$(dirname "$old")" = "$PREFIX" ] || rm -rf "$(dirname "$old")"
done
log "done"
echo "$PREFIX"
