#!/bin/sh
# Builds the Debian package, checks it with lintian, desktop-file-validate and
# appstreamcli, unpacks it into a temporary root and runs the programs from
# there. With ORVENNA_TEST_DPKG=1, as root, it also installs the package into
# the system and removes it again (left out by default: other runs on the same
# machine may hold dpkg's lock).
set -eu
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-build}"
package=$(tools/package.sh | tail -n 1)
version=$(dpkg-deb --field "$package" Version)
root=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$root" "$scratch"' EXIT
dpkg-deb -x "$package" "$root"

# Qt's Wayland platform is suggested, not required: the window runs through XWayland wherever it can.
case "$(dpkg-deb --field "$package" Suggests)" in
    *qt6-wayland*) ;;
    *) echo "FAIL: the package does not suggest qt6-wayland" >&2; exit 1 ;;
esac
case "$(dpkg-deb --field "$package" Depends)" in
    *qt6-wayland*) echo "FAIL: the package depends on qt6-wayland" >&2; exit 1 ;;
esac

# lintian leaves a cache file in its TMPDIR.
TMPDIR="$scratch" lintian --fail-on error "$package"
desktop-file-validate "$root"/usr/share/applications/*.desktop
# Without --no-net, so that an address the metadata named would have to be reachable.
appstreamcli validate "$root"/usr/share/metainfo/*.metainfo.xml
tests/install/check_installed_tree.sh "$root" "$version"

# The package brings the first Gothic of each language, by the package that
# ships the font's file here: Japanese and English, Chinese, Korean.
relations=$(printf '%s, %s' "$(dpkg-deb --field "$package" Depends)" "$(dpkg-deb --field "$package" Recommends)" |
    tr ',' '\n' | sed 's/^ *//; s/ .*//')
for family in "IPAPGothic" "WenQuanYi Micro Hei" "NanumGothic"; do
    [ "$(fc-match --format '%{family[0]}' "$family")" = "$family" ] || { echo "FAIL: no $family here" >&2; exit 1; }
    font_package=$(dpkg-query --search "$(fc-match --format '%{file}' "$family")" | sed 's/:.*//')
    echo "$relations" | grep -qx "$font_package" ||
        { echo "FAIL: the package neither depends on nor recommends $font_package ($family)" >&2; exit 1; }
done

if [ "${ORVENNA_TEST_DPKG:-0}" = 1 ] && [ "$(id -u)" -eq 0 ] && ! dpkg-query -W orvenna >/dev/null 2>&1; then
    dpkg -i "$package" >/dev/null
    installed=$(orvenna-sim --version)
    dpkg -r orvenna >/dev/null
    [ "$installed" = "orvenna-sim $version" ] || { echo "FAIL: the installed orvenna-sim says '$installed'" >&2; exit 1; }
    echo "ok: installed and removed $package"
fi
echo "ok: $package"
