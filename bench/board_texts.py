#!/usr/bin/env python3
"""Turns `orvenna-sim --dump-board` (standard input) into the text floor's
captions (standard output): the visible labels' and the buttons' captions, one
a line, tab-separated, in pixels: left, top, width, height, font size, bold,
alignment, caption. A label that sizes itself to its caption gets no width and
height; a label without a font of its own has the board's default, 9 points; a
button's caption is centred."""
import json
import sys

DEFAULT_FONT = {"size": 9, "bold": False}


def pixels_of_points(points):
    return round(points * 96 / 72)


def main():
    board = json.load(sys.stdin)
    twips = board["form"]["twipsPerPixel"]

    def line(control, font, alignment):
        keys = ("left", "top") if control.get("autoSize") else ("left", "top", "width", "height")
        place = [round(control[key] / twips) for key in keys] + [0] * (4 - len(keys))
        fields = place + [pixels_of_points(font["size"]), int(font["bold"]), alignment, control["caption"]]
        print("\t".join(str(field) for field in fields))

    for label in board["labels"]:
        if label["visible"] and label["caption"]:
            line(label, label["font"] or DEFAULT_FONT, label["alignment"])
    for button in board["buttons"]:
        if button["caption"]:
            line(button, DEFAULT_FONT, "centre")


main()
