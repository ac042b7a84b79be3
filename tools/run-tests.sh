#!/bin/sh
# Installs what is missing, builds and runs every test, builds the Debian package
# and tests it; cross-builds the Windows programs and tests them under wine; then
# runs the tests of the core and the simulator again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and fuzzes the simulator's inputs for half a minute.
# Every build here fails on a warning in our own code.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh -DBUILD_TESTING=ON -DORVENNA_WERROR=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
tests/install/package_test.sh
tools/build-windows.sh -DORVENNA_WERROR=ON
tools/windows/test-windows.sh build build-windows
tools/build-web.sh -DORVENNA_WERROR=ON && tests/web/test-web.sh build build-web
BUILD_DIR=build-sanitize tools/build.sh -DORVENNA_SANITIZE=ON -DORVENNA_DESKTOP=OFF -DORVENNA_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
tools/fuzz.sh -DORVENNA_WERROR=ON
