#!/bin/sh
# usage: run-web.sh [PORT]
# Builds the page (tools/build-web.sh) and serves it on 127.0.0.1, printing
# its address; Ctrl-C stops the server. Opened as a file (file://) the page
# cannot load its WebAssembly or its service worker.
set -eu
cd "$(dirname "$0")/.."
tools/build-web.sh >&2
out="${WEB_BUILD_DIR:-build-web}"
exec node tools/serve-web.mjs "$out/$(cat "$out/web-folder.txt")" "${1:-8080}"
