#!/bin/sh
# usage: test-web.sh [LINUX_BUILD_DIR [WEB_BUILD_DIR]]
# Runs the WebAssembly build's tests with node's test runner: the simulator
# under node against the Linux build's, byte for byte, and the page in
# Debian's headless chromium, driven by playwright-core (tests/web/node_modules,
# which tools/build-web.sh installs from the lock file), and in its headless
# firefox-esr, driven through Firefox's own remote protocol; and the Qt window
# of the Linux build under xvfb-run, to compare colours with.
set -eu
cd "$(dirname "$0")/../.."
ORVENNA_NATIVE_SIM=$(cd "${1:-build}" && pwd)/orvenna-sim
ORVENNA_WINDOW=$(cd "${1:-build}" && pwd)/orvenna
ORVENNA_WEB_BUILD=$(cd "${2:-build-web}" && pwd)
ORVENNA_WASM_SIM=$ORVENNA_WEB_BUILD/wasm/orvenna-sim.mjs
export ORVENNA_NATIVE_SIM ORVENNA_WINDOW ORVENNA_WEB_BUILD ORVENNA_WASM_SIM
# The browser and its sound client keep files in the home, configuration and
# runtime folders: give them ones of the run's own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"
HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run \
    node --test tests/web/
