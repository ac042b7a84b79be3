#!/bin/sh
# Installs on Debian 12 what Orvenna needs that is missing:
#   tools/install-deps.sh window   what building and opening the window needs
#   tools/install-deps.sh web      that and what the browser build needs
#   tools/install-deps.sh          that and what the tests need
set -eu

# The build (the window, the simulator, the wave files, the icons) and what the
# window reads as it runs: the board's Gothic fonts of each language (Japanese,
# Chinese, Korean) and Qt's own words in them.
WINDOW_PACKAGES="build-essential cmake ninja-build pkg-config
  qt6-base-dev libxcb1-dev libpulse-dev libgl-dev libfontconfig-dev nlohmann-json3-dev librsvg2-bin
  fonts-ipafont-gothic fonts-wqy-microhei fonts-nanum qt6-translations-l10n"

# The tests, the package's checks, the sanitizer and fuzz builds, the Windows
# cross-build and its run under wine, the benchmark's instruction counts; a
# Wayland compositor (nested on Xvfb) with XWayland and Qt's Wayland platform,
# to run the window natively and through XWayland.
PACKAGES="git valgrind
  libgtest-dev libgmock-dev
  xvfb xauth imagemagick xdotool strace python3 openbox x11-utils
  libxcb-damage0-dev
  dpkg-dev file devscripts lintian desktop-file-utils appstream
  at-spi2-core python3-pyatspi python3-gi dbus-daemon orca speech-dispatcher
  clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils notification-daemon dbus-bin
  mutter xwayland qt6-wayland
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 locales"

# The browser build and its tests (tools/build-web.sh): clang 19 for
# WebAssembly, binaryen's optimizer for the page's module, the font subset's
# tools, the browsers the page is tried in.
WEB_PACKAGES="clang-19 lld-19 llvm-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32
  wasi-libc binaryen python3-fonttools python3-brotli chromium firefox-esr"

case "${1:-}" in
    window) wanted=$WINDOW_PACKAGES ;;
    web) wanted="$WINDOW_PACKAGES $WEB_PACKAGES" ;;
    "") wanted="$WINDOW_PACKAGES $PACKAGES $WEB_PACKAGES" ;;
    *) echo "usage: $0 [window | web]" >&2; exit 2 ;;
esac

missing=""
for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "Installing:$missing"
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
