#!/usr/bin/env python3
"""Cuts the tab strip's face out of the installed sans face at build time.

Usage: cut_face.py COLLECTION FAMILY CHARACTERS NEW_FAMILY OUTPUT

Takes the face named FAMILY out of the font collection COLLECTION and keeps the glyphs of the
characters in the UTF-8 file CHARACTERS with their outlines, hints, metrics and layout tables
as they are (in that file a line starting with # is a comment and white space is left out;
the space itself is always kept). It names the copy NEW_FAMILY so that it never stands in for
the installed face, and writes it to OUTPUT as an OpenType file. The copyright and licence
records of the face are kept.
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def face_index(collection, family):
    for index, font in enumerate(TTCollection(collection, lazy=True)):
        if font["name"].getDebugName(1) == family:
            return index
    sys.exit(f"{collection}: no face of the family {family!r}")


def main(collection, family, characters_file, new_family, output):
    with open(characters_file, encoding="utf-8") as f:
        characters = "".join("".join(line.split()) for line in f if not line.startswith("#"))
    # The source's own time stamps stay, so the same face gives the same bytes.
    font = TTFont(collection, fontNumber=face_index(collection, family), recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters + " ")
    subsetter.subset(font)
    postscript = new_family.replace(" ", "") + "-Regular"
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):  # family, full name, typographic family
            record.string = new_family
        elif record.nameID in (3, 6):  # unique and PostScript name
            record.string = postscript
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
