#!/usr/bin/python3
"""usage: web-font.py FONT OUTPUT.woff2 SOURCE...

Makes the page's board font: FONT cut down to the characters the program can
show (printable ASCII and every other character written in the SOURCE files),
as WOFF2. Its names are changed, as the font's licence requires of a derived
font, to "Orvenna Board Gothic"."""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Orvenna Board Gothic"


def characters(sources):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        for path in [source] if source.is_file() else sorted(source.rglob("*")):
            if path.is_file():
                chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7F)
    return "".join(sorted(chars))


def main():
    font_path, output, *sources = sys.argv[1:]
    font = TTFont(font_path)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters([pathlib.Path(s) for s in sources]))
    subsetter.subset(font)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(FAMILY.replace(" ", ""), record.nameID, record.platformID, record.platEncID, record.langID)
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    main()
