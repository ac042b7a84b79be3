#!/bin/sh
# Runs the AT-SPI test of the board in a private X display, D-Bus session,
# home and runtime directory: usage atspi_board_test.sh ORVENNA ja|en
set -eu
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime"
# Qt's bridge connects at once instead of waiting to be asked by a screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# pyatspi is Debian's, for Debian's own Python. Run as a child, not exec'd, so
# that the trap removes the scratch directory (dconf, the buses' sockets).
xvfb-run -a dbus-run-session -- /usr/bin/python3 "$here/atspi_board_test.py" "$1" "$2"
