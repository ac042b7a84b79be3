#!/bin/sh
# Builds Orvenna for the browser and for node, into build-web/ (or
# $WEB_BUILD_DIR): the core and the simulator as WebAssembly for WASI with
# Debian's clang 19 in build-web/wasm/ (orvenna-sim.wasm, run by node through
# orvenna-sim.mjs), the page as build-web/orvenna-web-VERSION/ and its
# .tar.gz, and the page's test tools (npm ci). Prints the sizes against their budgets.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh web
out="${WEB_BUILD_DIR:-build-web}"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The wave files are generated at build time by a program that runs here.
wavegen=$(tools/build-host-wavegen.sh "$out/host")

cmake -S . -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DORVENNA_DESKTOP=OFF -DBUILD_TESTING=OFF \
    -DORVENNA_HOST_WAVEGEN="$wavegen" -DORVENNA_WEB_OUTPUT="$out" "$@" >/dev/null
cmake --build "$out/wasm"

# The browser tests' tools, as the lock file has them; they drive Debian's
# chromium and download no browser of their own.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --loglevel=error

folder="$out/$(cat "$out/web-folder.txt")"
echo "archive: $folder.tar.gz"
node tools/web-budgets.mjs "$folder"
