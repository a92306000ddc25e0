#!/usr/bin/env bash
# Runs the browser build's tests. First toolchain-check.cpp, built with the
# browser build's compiler settings and run under Node; http-check.cpp (built
# by tools/web.sh --test) against a local server under Node; then web-test.mjs
# against build/web/: installs
# puppeteer-core into tools/web-test/node_modules (from package-lock.json) when
# it is missing, then drives Debian's chromium headless. Screenshots and
# report.json go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")"
root=$(cd ../.. && pwd)
mkdir -p "$root/build/web-test"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
em++ -std=c++20 -fcoroutines-ts -Wno-deprecated-experimental-coroutine -fexceptions -O1 \
    -isystem "$root/cmake/web/include" toolchain-check.cpp -o "$root/build/web-test/toolchain-check.js"
# Node 20's fetch() would take the loader's file path for a web address.
node --no-experimental-fetch "$root/build/web-test/toolchain-check.js"
node http-check.mjs
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
exec node web-test.mjs "$@"
