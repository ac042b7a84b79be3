#!/bin/sh
# usage: install_tree_test.sh CMAKE BUILD_DIR VERSION
# Installs the build for /usr into a temporary staging root (DESTDIR) and runs
# the programs from there.
set -eu
cmake=$1
build=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null
"$(dirname "$0")/check_installed_tree.sh" "$root" "$version"
