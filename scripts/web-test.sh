#!/usr/bin/env bash
# Builds the web page and the wasm32 tests, runs the tests under node and the browser test in
# Debian's headless chromium (puppeteer-core from npm drives it; no browser is downloaded), and
# writes how long each step took. Screenshots and figures go to build/web-test-output/.
# As root it installs the Debian packages it needs; otherwise it prints the line to run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh

packages=(cmake emscripten libstb-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core librsvg2-bin fonttools
          googletest chromium)
# A node installed otherwise, with its own npm, serves as well as Debian's.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
need_packages "The web tests" "${packages[@]}"

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${WEB_TEST_JOBS:-$(( $(nproc) < 5 ? $(nproc) : 5 ))}
out=build/web-test-output
mkdir -p "$out"
log=$out/timings.txt
: >"$log"
step() {  # step NAME COMMAND...: runs it, notes its seconds
  local name=$1; shift
  local t0=$SECONDS
  "$@"
  echo "$name: $((SECONDS - t0)) s" | tee -a "$log"
}

step "configure and build the page" bash -c "cmake --preset web >/dev/null && cmake --build --preset web -j $jobs >/dev/null"
step "configure and build the wasm32 tests" bash -c "cmake --preset web-tests >/dev/null && cmake --build --preset web-tests -j $jobs >/dev/null"
step "run the wasm32 tests under node" ctest --preset web-tests -j "$jobs"
if [[ ! -d tests/web/node_modules/puppeteer-core ]]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
step "run the browser test" node --test --test-reporter=spec tests/web/browser_test.mjs
# The level editor: its file handling under node, then its page in the same chromium.
step "build the level editor" bash -c "cmake --preset web-editor >/dev/null && cmake --build --preset web-editor -j $jobs >/dev/null"
step "run the level editor's tests" node --test --test-reporter=spec tests/web/editor_format_test.mjs tests/web/editor_test.mjs
echo "jobs: $jobs on $(nproc) cores" >>"$log"
echo
echo "Figures: $out/figures.json; screenshots: $out/*.png; timings: $log"
cat "$out/figures.json"
