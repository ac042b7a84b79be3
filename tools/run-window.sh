#!/bin/sh
# Installs what is missing, builds and opens the window. Arguments go to orvenna,
# e.g. tools/run-window.sh --clock 07:05 --rate 10
# The tests are left out of this build; tools/run-tests.sh builds them in again.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh window
tools/build.sh -DBUILD_TESTING=OFF
exec build/orvenna "$@"
