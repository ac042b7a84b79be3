#!/bin/sh
# usage: make-wine-prefix.sh DIR
# Makes a wine prefix in DIR for the Windows build's tests. The Japanese and
# dialog face names are mapped to IPAPGothic, so that Japanese text shows as
# glyphs; wine's own fallback face has no Japanese glyphs and no digits.
set -eu
prefix=$1
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
wine wineboot --init >/dev/null 2>&1

reg="$prefix/font-replacements.reg"
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in "ＭＳ Ｐゴシック" "ＭＳ ゴシック" "MS PGothic" "MS Gothic" "MS UI Gothic" \
        "Meiryo" "Meiryo UI" "Yu Gothic UI" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma"; do
        printf '"%s"="IPAPGothic"\r\n' "$face"
    done
} | iconv -f UTF-8 -t UTF-16 >"$reg"
wine regedit /S "$reg" >/dev/null 2>&1
# IPAPGothic has no simplified Chinese and no Hangul: linked to the Chinese and
# Korean Gothics, as Windows links its UI faces to those of each language, the
# menus and dialogs show every language's text.
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v IPAPGothic \
    /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei\0NanumGothic.ttf,NanumGothic' /f >/dev/null 2>&1
wineserver -w
