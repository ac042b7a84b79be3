#!/bin/sh
# Rides the first hour of the 405 at sixty times the speed beside the real Orca
# screen reader, in a private X display, D-Bus session, home, runtime and
# temporary directory: usage orca_narration_test.sh ORVENNA ja|en
set -eu
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
mkdir "$scratch/home" "$scratch/tmp" "$scratch/orca"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
export XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache" XDG_DATA_HOME="$scratch/home/.local/share"
# Qt's bridge connects at once instead of waiting to be asked by a screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# pyatspi's and Orca's Python is Debian's own.
xvfb-run -a -s '-screen 0 1280x900x24' dbus-run-session -- \
    /usr/bin/python3 "$here/orca_narration_test.py" "$1" "$2" "$scratch"
