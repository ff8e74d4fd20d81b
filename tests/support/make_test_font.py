#!/usr/bin/env python3
"""Makes a test font: a copy of an installed font under another family name.

Usage: make_test_font.py SOURCE.ttf OUTPUT.ttf "FAMILY NAME"

The family, full, unique and PostScript names of every platform become the new name;
the glyphs, metrics and style stay those of the source. Needs fontTools
(Debian: python3-fonttools).
"""
import os
import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("make_test_font.py needs fontTools: scripts/deps build test "
             "(Debian: python3-fonttools)")


def main():
    source, output, family = sys.argv[1:4]
    font = TTFont(source)
    postscript = family.replace(" ", "")[:63]
    names = {1: family, 3: family, 4: family, 6: postscript, 16: family}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    # Written under another name and moved into place, so that a run stopped half way
    # leaves no partial font for fontconfig to find.
    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    partial = output + ".partial"
    font.save(partial)
    os.replace(partial, output)


if __name__ == "__main__":
    main()
