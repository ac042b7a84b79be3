#!/bin/sh
# usage: test-web.sh [LINUX_BUILD_DIR [WEB_BUILD_DIR]]
# Runs the WebAssembly build's tests with node's test runner: the simulator
# under node against the Linux build's, byte for byte.
set -eu
cd "$(dirname "$0")/../.."
ORVENNA_NATIVE_SIM=$(cd "${1:-build}" && pwd)/orvenna-sim
ORVENNA_WASM_SIM=$(cd "${2:-build-web}/wasm" && pwd)/orvenna-sim.mjs
export ORVENNA_NATIVE_SIM ORVENNA_WASM_SIM
node --test tests/web/
