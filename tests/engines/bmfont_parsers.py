#!/usr/bin/env python3
"""The descriptors in both forms read by the npm parsers that three.js and PixiJS users
depend on (parse-bmfont-ascii, parse-bmfont-xml), installed into the build folder from the
committed lock file. Every field must be what the CLI meant: each id the Unicode of its
code in the sheet's code page, each rectangle its cell (from the FONT line's cell size),
the offsets and advances of the cell's character, the page as found from the descriptor,
the line height and base from the font's OS/2 table; and both forms must read the same.

    bmfont_parsers.py LETTERKILN_CLI SOURCE_DIR WORK_DIR
"""
import json
import os
import re
import subprocess
import sys

from engine_support import CYRILLIC_SETTINGS, DEJAVU, install_npm, make_sheet, run_cases

CLI, SOURCE_DIR, WORK_DIR = sys.argv[1:4]
HERE = os.path.dirname(os.path.abspath(__file__))
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")

# name, options, code page, cells drawn, font file, points, the descriptor's path
CASES = [
    ("DejaVu Sans 12, 128 characters", ["--font", "DejaVu Sans", "--size", "12"], "cp1252",
     list(range(128)), "DejaVuSans.ttf", 12, "font.fnt"),
    ("DejaVu Sans Mono 10, 256 characters, shadow and outline, descriptor in a folder",
     ["--font", "DejaVu Sans Mono", "--size", "10", "--format", "256", "--shadow", "2",
      "--outline", "1"], "cp1252", list(range(256)), "DejaVuSansMono.ttf", 10, "fonts/font.fnt"),
    ("Cyrillic DejaVu Sans 12", ["--settings", "cyrillic.ini"], "cp1251", list(range(256)),
     "DejaVuSans.ttf", 12, "font.fnt"),
    # The digit sheet's eleventh cell is the space.
    ("digits, shadow", ["--font", "DejaVu Sans", "--size", "20", "--format", "digits",
                        "--shadow", "3"], "cp1252", [ord(c) for c in "0123456789 "],
     "DejaVuSans.ttf", 20, "font.fnt"),
]


def parse(modules, form, path):
    done = subprocess.run(["node", os.path.join(HERE, "parsers", "parse.js"), modules, form, path],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError(f"parse-bmfont-{form} failed on {path}: {done.stderr}")
    return json.loads(done.stdout)


def expected_page(fnt, sheet):
    return os.path.relpath(sheet, os.path.dirname(fnt) or ".").replace(os.sep, "/")


def check(modules, case, scratch):
    from fontTools.ttLib import TTFont
    name, options, codepage, cells, font_file, points, fnt = case
    with open(os.path.join(scratch, "cyrillic.ini"), "w", newline="") as f:
        f.write(CYRILLIC_SETTINGS)
    os.makedirs(os.path.join(scratch, "fonts"))
    shadow = int(options[options.index("--shadow") + 1]) if "--shadow" in options else 0
    problems = []
    parsed = {}
    for form in ("text", "xml"):
        line, _ = make_sheet(CLI, scratch, ["--palette", PALETTE] + options +
                             ["--png", "--out", "sheet.png", "--fnt-format", form], fnt)
        parsed[form] = parse(modules, form, os.path.join(scratch, fnt))
    cell_width, cell_height = (int(v) for v in re.search(r", (\d+), (\d+);", line).groups())

    font = TTFont(os.path.join(DEJAVU, font_file))
    em = round(points * 96 / 72)
    scale = em / font["head"].unitsPerEm
    ascent, descent = round(font["OS/2"].usWinAscent * scale), round(font["OS/2"].usWinDescent * scale)
    cmap = font.getBestCmap()

    for form, data in parsed.items():
        where = f"{form}: "
        if data["pages"] != [expected_page(fnt, "sheet.png")]:
            problems.append(where + f"pages {data['pages']}")
        common = data["common"]
        if (common["lineHeight"], common["base"]) != (ascent + descent, ascent):
            problems.append(where + f"lineHeight, base {common['lineHeight']}, {common['base']}; "
                            f"the font's {ascent + descent}, {ascent}")
        rows = (len(cells) + 31) // 32
        if (common["scaleW"], common["scaleH"]) != (min(len(cells), 32) * cell_width, rows * cell_height):
            problems.append(where + f"scaleW, scaleH {common['scaleW']}, {common['scaleH']}")
        if data["info"]["size"] != em or data["info"]["face"] != ("DejaVu Sans Mono" if "Mono" in font_file else "DejaVu Sans"):
            problems.append(where + f"info {data['info']}")

        expected_ids = []
        for index, code in enumerate(cells):
            try:
                character = bytes([code]).decode(codepage)
            except UnicodeDecodeError:
                continue  # the code page has no character there
            if ord(character) in cmap:
                expected_ids.append((ord(character), index))
        ids = [c["id"] for c in data["chars"]]
        if ids != [i for i, _ in expected_ids]:
            problems.append(where + f"ids {sorted(set(ids) ^ set(i for i, _ in expected_ids))[:10]} "
                            "differ from the characters of the code page the font has")
            continue
        char_width = cell_width - shadow
        for c, (code, index) in zip(data["chars"], expected_ids):
            rect = (c["x"], c["y"], c["width"], c["height"])
            cell = ((index % 32) * cell_width, (index // 32) * cell_height, cell_width, cell_height)
            if rect != cell:
                problems.append(where + f"U+{code:04X}: rectangle {rect}, its cell {cell}")
            # The cell centres the character's advance in the character width.
            margin = int((char_width - c["xadvance"]) / 2)
            if (c["xoffset"], c["yoffset"], c["page"], c["chnl"]) != (-margin, 0, 0, 15):
                problems.append(where + f"U+{code:04X}: xoffset, yoffset, page, chnl "
                                f"{c['xoffset']}, {c['yoffset']}, {c['page']}, {c['chnl']}")
            if abs(c["xadvance"] - font["hmtx"][cmap[code]][0] * scale) > 1.5:
                problems.append(where + f"U+{code:04X}: xadvance {c['xadvance']}")
    if parsed["text"] != parsed["xml"]:
        differing = [k for k in parsed["text"] if parsed["text"][k] != parsed["xml"].get(k)]
        problems.append(f"the two forms read differently: {differing}")
    # DejaVu Sans and Mono: a kern table with pairs among letters, none among digits.
    if ("kern" in font and len(cells) > 11) != bool(parsed["text"]["kernings"]):
        problems.append(f"{len(parsed['text']['kernings'])} kerning pairs")
    return problems


def main():
    modules = install_npm(os.path.join(HERE, "parsers"), WORK_DIR)
    return run_cases(CASES, lambda case, scratch: check(modules, case, scratch), WORK_DIR,
                     "parsers-")

if __name__ == "__main__":
    sys.exit(main())
