#!/bin/sh
# Builds build/orvenna_<version>_amd64.deb: the programs built with Debian's
# flags, stripped, with their dependencies worked out from the binaries.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
tools/build.sh
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
ls "$BUILD_DIR"/orvenna_*_amd64.deb
