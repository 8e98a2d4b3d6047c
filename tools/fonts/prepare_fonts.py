#!/usr/bin/python3
"""Prepares one weight of a brand font family for embedding.

Reads one or more source files (TTF or WOFF; several files are merged, e.g. the latin and
latin-ext subsets of a web font), gives the result clean names (one family, the weight as
style) and writes it as TTF. With --tabular-out it also writes a copy whose cmap points the
digits at their `tnum` glyphs and whose family is renamed, because Qt 6.4 cannot switch on
OpenType features and figures in tables must line up.

Runs at build time under Debian's python3 with python3-fonttools.
"""

import argparse
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont

WEIGHT_NAMES = {
    100: "Thin", 200: "ExtraLight", 300: "Light", 400: "Regular", 500: "Medium",
    600: "SemiBold", 700: "Bold", 800: "ExtraBold", 900: "Black",
}

# Name records that describe the family; everything else (copyright, licence, designer) stays.
FAMILY_NAME_IDS = (1, 2, 3, 4, 6, 16, 17, 18, 21, 22)


def load(sources):
    """Loads the sources as one font; WOFF is unpacked, several files are merged."""
    if len(sources) == 1:
        font = TTFont(sources[0])
        font.flavor = None
        return font
    with tempfile.TemporaryDirectory() as tmp:
        plain = []
        for i, src in enumerate(sources):
            font = TTFont(src)
            font.flavor = None
            # The merger has no rule for STAT; the subsets carry identical copies anyway.
            if "STAT" in font:
                del font["STAT"]
            path = os.path.join(tmp, f"{i}.ttf")
            font.save(path)
            plain.append(path)
        merged = Merger().merge(plain)
        merged.flavor = None
        # Round-trip so the merged tables are compiled and consistent before we edit them.
        path = os.path.join(tmp, "merged.ttf")
        merged.save(path)
        return TTFont(path)


def rename(font, family, weight):
    style = WEIGHT_NAMES.get(weight)
    if style is None:
        sys.exit(f"prepare_fonts: no style name for weight {weight}")
    ps_name = family.replace(" ", "") + "-" + style
    name = font["name"]
    name.names = [n for n in name.names if n.nameID not in FAMILY_NAME_IDS]
    for name_id, text in (
        (1, family), (2, style), (3, f"Fenlark: {ps_name}"), (4, f"{family} {style}"),
        (6, ps_name), (16, family), (17, style),
    ):
        name.setName(text, name_id, 3, 1, 0x409)
    font["OS/2"].usWeightClass = weight


def tnum_map(font):
    """Single substitutions of every `tnum` lookup, extension lookups unwrapped."""
    mapping = {}
    if "GSUB" not in font:
        return mapping
    table = font["GSUB"].table
    if not table.FeatureList or not table.LookupList:
        return mapping
    indices = set()
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == "tnum":
            indices.update(record.Feature.LookupListIndex)
    for index in sorted(indices):
        lookup = table.LookupList.Lookup[index]
        for sub in lookup.SubTable:
            if lookup.LookupType == 7:
                if sub.ExtSubTable.LookupType != 1:
                    continue
                sub = sub.ExtSubTable
            elif lookup.LookupType != 1:
                continue
            mapping.update(sub.mapping)
    return mapping


def make_tabular(font):
    mapping = tnum_map(font)
    if not mapping:
        sys.exit("prepare_fonts: the font has no tnum single substitutions")
    changed = 0
    for sub in font["cmap"].tables:
        for code, glyph in list(sub.cmap.items()):
            if glyph in mapping:
                sub.cmap[code] = mapping[glyph]
                changed += 1
    if not changed:
        sys.exit("prepare_fonts: tnum substitutions reach no mapped character")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--family", required=True)
    parser.add_argument("--weight", required=True, type=int)
    parser.add_argument("--out", required=True)
    parser.add_argument("--tabular-family")
    parser.add_argument("--tabular-out")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()
    if bool(args.tabular_family) != bool(args.tabular_out):
        parser.error("--tabular-family and --tabular-out go together")

    font = load(args.sources)
    rename(font, args.family, args.weight)
    font.save(args.out)

    if args.tabular_out:
        tabular = TTFont(args.out)
        make_tabular(tabular)
        rename(tabular, args.tabular_family, args.weight)
        tabular.save(args.tabular_out)


if __name__ == "__main__":
    main()
