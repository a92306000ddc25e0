#!/usr/bin/env bash
# Runs the browser build's test (web-test.mjs) against build/web/: installs
# puppeteer-core into tools/web-test/node_modules (from package-lock.json) when
# it is missing, then drives Debian's chromium headless. Screenshots and
# report.json go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
exec node web-test.mjs "$@"
