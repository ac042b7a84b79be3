#!/bin/sh
# Cross-builds the Windows programs with mingw-w64 into build-windows/ (or
# $WINDOWS_BUILD_DIR) and packs build-windows/orvenna-<version>-windows-x64.zip.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
out="${WINDOWS_BUILD_DIR:-build-windows}"

# The wave files are generated at build time by a program that runs here.
wavegen=$(tools/build-host-wavegen.sh "$out/host")

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DORVENNA_DESKTOP=OFF \
    -DORVENNA_HOST_WAVEGEN="$wavegen" "$@"
cmake --build "$out"
cmake --build "$out" --target orvenna_windows_zip
