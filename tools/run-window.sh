#!/bin/sh
# Installs what is missing, builds and opens the window. Arguments go to orvenna,
# e.g. tools/run-window.sh --clock 07:05 --rate 10
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
exec build/orvenna "$@"
