#!/usr/bin/env python3
"""The descriptor against the font's own metrics, read from the font file with fontTools:
line height and base from the OS/2 table's Windows ascent and descent, each advance from
hmtx, each kerning pair from the kern table, and where each character's ink lies from the
pen position (left side bearing, baseline). A shadow or an outline must not move any of
them: the shadow's ink is the character's moved by the shadow's size, the outline's ring
lies around the character's ink within the pen's width.

    font_metrics.py LETTERKILN_CLI SOURCE_DIR WORK_DIR
"""
import math
import os
import re
import sys

from engine_support import DEJAVU, Descriptor, make_sheet, run_cases

CLI, SOURCE_DIR, WORK_DIR = sys.argv[1:4]
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")
BACK, FORE, OUTLINE, SHADOW = 0, 15, 4, 8
COLOURS = ["--palette", PALETTE, "--colors", f"{BACK},{FORE},{OUTLINE},{SHADOW}", "--png"]
# Characters whose ink starts on the baseline and at a clear left edge.
FLAT = "HIEFLTZklmnrxz"

CASES = [
    # name, font file, face, points, shadow, outline
    ("DejaVu Sans 12", "DejaVuSans.ttf", "DejaVu Sans", 12, 0, 0),
    ("DejaVu Sans 12, shadow 3 and outline 2", "DejaVuSans.ttf", "DejaVu Sans", 12, 3, 2),
    ("DejaVu Sans Mono 20, shadow 2", "DejaVuSansMono.ttf", "DejaVu Sans Mono", 20, 2, 0),
    ("DejaVu Sans Mono 20, outline 1", "DejaVuSansMono.ttf", "DejaVu Sans Mono", 20, 0, 1),
    ("DejaVu Serif 9", "DejaVuSerif.ttf", "DejaVu Serif", 9, 0, 0),
]


def ink_box(sheet, c, indexes):
    """The box of the pixels of the given palette indexes in the character's cell, relative
    to the pen position on the line's top: (left, top, right, bottom), right and bottom
    excluded; None when there are none."""
    left = top = right = bottom = None
    pixels = sheet.load()
    for y in range(c["height"]):
        for x in range(c["width"]):
            if pixels[c["x"] + x, c["y"] + y] in indexes:
                px, py = x + c["xoffset"], y + c["yoffset"]
                left = px if left is None else min(left, px)
                right = px + 1 if right is None else max(right, px + 1)
                top = py if top is None else min(top, py)
                bottom = py + 1 if bottom is None else max(bottom, py + 1)
    return None if left is None else (left, top, right, bottom)


def check(case, scratch):
    from fontTools.ttLib import TTFont
    from PIL import Image
    name, file_name, face, points, shadow, outline = case
    options = COLOURS + ["--font", face, "--size", str(points)]
    options += ["--shadow", str(shadow)] if shadow else []
    options += ["--outline", str(outline)] if outline else []
    _, note = make_sheet(CLI, scratch, options + ["--out", "sheet.png"])
    # A character whose ink reaches beyond its cell shows in the next cell, right of it or
    # below: such cells are not measured.
    clipped = {int(code) for code in re.findall(r"(\d+) '", note)}
    d = Descriptor(os.path.join(scratch, "font.fnt"))
    sheet = Image.open(os.path.join(scratch, d.page))
    font = TTFont(os.path.join(DEJAVU, file_name))
    upem = font["head"].unitsPerEm
    em = round(points * 96 / 72)
    scale = em / upem
    os2 = font["OS/2"]
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    problems = []

    ascent, descent = round(os2.usWinAscent * scale), round(os2.usWinDescent * scale)
    if (d.info["size"], d.common["lineHeight"], d.common["base"]) != (em, ascent + descent, ascent):
        problems.append(f"size, lineHeight, base {d.info['size']}, {d.common['lineHeight']}, "
                        f"{d.common['base']}; the font: {em}, {ascent + descent}, {ascent}")

    for code, c in d.chars.items():
        advance = hmtx[cmap[code]][0] * scale
        # Hinting rounds an advance to a whole pixel and may widen or narrow it further:
        # measured up to 1.45 pixels for DejaVu at 12 points.
        if abs(c["xadvance"] - advance) > 1.5:
            problems.append(f"U+{code:04X}: xadvance {c['xadvance']}, the font's {advance:.2f}")

    for ch in FLAT:
        if clipped & {ord(ch), ord(ch) - 1, ord(ch) - 32}:
            continue
        c = d.chars[ord(ch)]
        glyph = font["glyf"][cmap[ord(ch)]]
        lsb = hmtx[cmap[ord(ch)]][1] * scale
        top = ascent - glyph.yMax * scale
        core = {FORE} if not outline else {FORE, OUTLINE}
        box = ink_box(sheet, c, core)
        reach = outline  # a ring centred on the contours reaches at most the pen's width out
        if box is None:
            problems.append(f"{ch}: no ink")
            continue
        left, ink_top, _, bottom = box
        # The ink sits on the baseline (the last row above it), its left edge where the
        # bearing puts it, its top at the glyph's height; hinting moves an edge to the
        # pixel grid (measured: up to 1.11 pixels).
        if not (ascent <= bottom <= ascent + reach):
            problems.append(f"{ch}: ink ends on row {bottom}, the baseline is row {ascent}")
        if not (lsb - 1.5 - reach <= left <= lsb + 1.5):
            problems.append(f"{ch}: ink starts at x {left}, the bearing is {lsb:.2f}")
        if not (top - 1.5 - reach <= ink_top <= top + 1.5):
            problems.append(f"{ch}: ink starts on row {ink_top}, the glyph's top is {top:.2f}")
        if shadow and not outline:
            fore = ink_box(sheet, c, core)
            moved = ink_box(sheet, c, {SHADOW} | core)
            expected = (fore[0], fore[1], fore[2] + shadow, fore[3] + shadow)
            if moved != expected:
                problems.append(f"{ch}: ink with shadow {moved}, the ink moved by {shadow}: {expected}")

    if "kern" in font:
        names = {cmap[code]: code for code in d.chars}
        table = {}
        for subtable in font["kern"].kernTables:
            for (left, right), value in subtable.kernTable.items():
                if left in names and right in names:
                    table[(names[left], names[right])] = value * scale
        for pair, value in table.items():
            if abs(value - round(value)) > 0.49 and abs(value - round(value)) < 0.51:
                continue  # a value halfway between two pixels may round either way
            expected = math.floor(value + 0.5)
            if d.kerning.get(pair, 0) != expected:
                problems.append(f"kerning {pair}: {d.kerning.get(pair, 0)}, the font's {value:.2f}")
        extra = set(d.kerning) - set(table)
        if extra:
            problems.append(f"kerning pairs the font has not: {sorted(extra)[:5]}")
        if not d.kerning:
            problems.append("no kerning, though the font has a kern table")
    elif d.kerning:
        problems.append("kerning pairs from a font without a kern table")
    return problems


def main():
    return run_cases(CASES, check, WORK_DIR, "metrics-")

if __name__ == "__main__":
    sys.exit(main())
