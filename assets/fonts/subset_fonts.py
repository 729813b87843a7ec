#!/usr/bin/env python3
"""Builds the game's two bundled fonts from Debian's Noto CJK collections.

Only the characters the game can show are kept: every character in the templates and sources,
the GB2312 set (so most names a player types render in the same face) and ASCII. Anything else a
player types falls back to the system's fonts. The families are renamed, so the bundled faces never
mix with the full system copies of the same fonts.
"""
import argparse
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FACES = {
    # output file: (collection, face index of Simplified Chinese, family name)
    "OrvanSerif.otf": ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2, "Orvan Serif"),
    "OrvanSans.otf": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "Orvan Sans"),
}
SOURCE_SUFFIXES = {".qml", ".cpp", ".h", ".txt", ".js"}


def gb2312_characters():
    chars = set()
    for high in range(0xA1, 0xF8):
        for low in range(0xA1, 0xFF):
            try:
                chars.add(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def source_characters(folders):
    chars = set()
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                chars.update(path.read_text(encoding="utf-8", errors="ignore"))
    return chars


def rename_family(font, family):
    style = font["name"].getDebugName(2) or "Regular"
    for record in list(font["name"].names):
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = f"{family} {style}" if style != "Regular" else family
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-" + style


def build(out_dir, characters):
    text = "".join(sorted(c for c in characters if c.isprintable() or c == "\u3000"))
    for file_name, (collection, index, family) in FACES.items():
        font = TTCollection(collection).fonts[index]
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        rename_family(font, family)
        font.save(str(out_dir / file_name))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("sources", nargs="+", help="folders whose characters the fonts must hold")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    characters = gb2312_characters() | source_characters(args.sources)
    characters.update(chr(c) for c in range(0x20, 0x7F))
    build(args.out, characters)
    return 0


if __name__ == "__main__":
    sys.exit(main())
