#!/bin/sh
# Builds Orvenna for the browser and for node: the core and the simulator as
# WebAssembly for WASI with Debian's clang 19, into build-web/ (or
# $WEB_BUILD_DIR): build-web/wasm/orvenna-sim.wasm with its node runner
# orvenna-sim.mjs.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh web
out="${WEB_BUILD_DIR:-build-web}"

# The wave files are generated at build time by a program that runs here.
wavegen=$(tools/build-host-wavegen.sh "$out/host")

cmake -S . -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DORVENNA_DESKTOP=OFF -DBUILD_TESTING=OFF \
    -DORVENNA_HOST_WAVEGEN="$wavegen" "$@" >/dev/null
cmake --build "$out/wasm"
