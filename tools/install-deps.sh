#!/bin/sh
# Installs what building, running and testing Orvenna needs on Debian 12.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config git
  qt6-base-dev libpulse-dev libgl-dev libfontconfig-dev
  fonts-ipafont-gothic
  libgtest-dev libgmock-dev nlohmann-json3-dev
  xvfb xauth imagemagick xdotool strace python3 openbox x11-utils
  libxcb-damage0-dev
  qt6-translations-l10n librsvg2-bin dpkg-dev file devscripts lintian desktop-file-utils appstream
  at-spi2-core python3-pyatspi python3-gi dbus-daemon
  clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 locales"
# A build script may name more, which it alone needs.
PACKAGES="$PACKAGES $*"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "Installing:$missing"
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
