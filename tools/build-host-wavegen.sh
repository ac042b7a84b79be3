#!/bin/sh
# usage: build-host-wavegen.sh DIR
# Builds orvenna-wavegen for this machine into DIR, for a cross build to make
# its wave files with, and prints the program's path.
set -eu
cd "$(dirname "$0")/.."
mkdir -p "$1"
host=$(cd "$1" && pwd)
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVENNA_DESKTOP=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$host" --target orvenna-wavegen >&2
echo "$host/orvenna-wavegen"
