#!/usr/bin/python3
"""usage: web-font.py FONT FAMILY OUTPUT.woff2 [--letters-of-translations] SOURCE...

Makes one of the page's board fonts: FONT (a .ttf, or the first font of a .ttc)
cut down to the characters the program can show in the languages that use it
(printable ASCII and every other character written in the SOURCE files), as
WOFF2. With --letters-of-translations, the letters are only those of the
translations (the msgstr texts) of the .po files among the SOURCEs, as a font
for languages other than Japanese needs no Japanese letters; the other
characters (the board's symbols) are taken from every SOURCE. Its names are
changed to FAMILY, as the fonts' licences require of a derived font."""
import pathlib
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont


def translations(po_text):
    """The msgstr texts of a .po file, as its lines write them."""
    texts = []
    in_msgstr = False
    for line in po_text.splitlines():
        if line.startswith("msgstr"):
            in_msgstr = True
            texts.append(line[len("msgstr"):])
        elif line.startswith('"') and in_msgstr:
            texts.append(line)
        else:
            in_msgstr = False
    return "\n".join(texts)


def characters(sources, letters_of_translations):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        for path in [source] if source.is_file() else sorted(source.rglob("*")):
            if not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="ignore")
            wide = {c for c in text if ord(c) > 0x7F}
            if letters_of_translations:
                letters = {c for c in translations(text) if ord(c) > 0x7F} if path.suffix == ".po" else set()
                wide = {c for c in wide if not unicodedata.category(c).startswith("L")} | letters
            chars.update(wide)
    return "".join(sorted(chars))


def main():
    font_path, family, output, *sources = sys.argv[1:]
    letters_of_translations = "--letters-of-translations" in sources
    sources = [pathlib.Path(s) for s in sources if s != "--letters-of-translations"]
    font = TTFont(font_path, fontNumber=0)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(sources, letters_of_translations))
    subsetter.subset(font)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 16):
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(family.replace(" ", ""), record.nameID, record.platformID, record.platEncID, record.langID)
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    main()
