#!/usr/bin/python3
"""Runs letterkiln-cli for every sheet format, plain and with shadow and outline, and
checks each written BMP with PIL, a reader independent of the program's own: the size,
the colour table, that only the four chosen indexes occur, and where the ink lies.

usage: check_sheets.py CLI PALETTE WORKDIR
"""
import subprocess
import sys
from pathlib import Path

from PIL import Image

COLORS = (0, 15, 4, 8)  # background, characters, outline, shadow
SIZE = 24               # points: 32 pixels


def run(cli, palette, out, fmt, extra):
    args = [cli, "--settings", str(out / "none.ini"), "--font", "DejaVu Sans",
            "--size", str(SIZE), "--palette", palette,
            "--colors", ",".join(map(str, COLORS)), "--format", fmt,
            "--out", str(out / "sheet.bmp"), "--wdl", str(out / "sheet.txt")] + extra
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{args} exited {done.returncode}: {done.stderr}")
    # FONT <name>, <<bitmap>>, <cell width>, <cell height>;
    line = done.stdout.strip()
    fields = line.rstrip(";").split(", ")
    assert line.startswith("FONT ") and fields[1] == "<sheet.bmp>", line
    return int(fields[2]), int(fields[3])


def ink(img, indexes, left, top, width, height):
    px = img.load()
    return [(x, y) for y in range(top, top + height) for x in range(left, left + width)
            if px[x, y] in indexes]


def check(cli, palette, out, fmt, extra, shadow, outline):
    cell_w, cell_h = run(cli, palette, out, fmt, extra)
    img = Image.open(out / "sheet.bmp")
    label = f"{fmt} {extra}"
    assert img.format == "BMP" and img.mode == "P", (label, img.format, img.mode)
    cells, rows, count = {"128": (32, 4, 128), "256": (32, 8, 256), "digits": (11, 1, 10)}[fmt]
    assert img.size == (cells * cell_w, rows * cell_h), (label, img.size, cell_w, cell_h)

    table = img.getpalette()[:768]
    want = Path(palette).read_bytes()
    assert bytes(table) == want, f"{label}: colour table differs from the palette file"

    used = set(img.getdata())
    allowed = {COLORS[0], COLORS[1]} | ({COLORS[2]} if outline else set()) | \
              ({COLORS[3]} if shadow else set())
    assert used <= allowed, (label, used)
    assert COLORS[1] in used and (not outline or COLORS[2] in used) and \
           (not shadow or COLORS[3] in used), (label, used)

    s = shadow or 0
    text = "0123456789" if fmt == "digits" else [chr(c) for c in range(count)]
    for i, ch in enumerate(text):
        left, top = (i % 32) * cell_w, (i // 32) * cell_h
        box = (left, top, cell_w, cell_h)
        # The character and its outline (which may cover thin strokes entirely).
        fore = ink(img, {COLORS[1], COLORS[2]}, *box)
        if ch.isalnum() and ord(ch) < 128:
            # With the cell as wide as the widest character, each letter and digit
            # shows in its own cell.
            assert fore, f"{label}: no ink for {ch!r} in row {i // 32}, column {i % 32}"
        if ch == " ":
            assert not fore, f"{label}: ink in the space cell"
        if shadow and ch.isalnum():
            # The shadow is the character moved s pixels right and down: each shadow
            # pixel has character (or outline over it) s pixels up-left, and the shadow
            # reaches lower than the character (in the last row, where no character
            # below can reach up into the cell).
            shade = ink(img, {COLORS[3]}, *box)
            glyph = set(fore)
            assert shade, (label, ch)
            assert all((x - s, y - s) in glyph for x, y in shade), (label, ch)
            if i // 32 == rows - 1:
                assert max(y for _, y in shade) > max(y for _, y in fore), (label, ch)
    if fmt == "digits":
        assert set(ink(img, {COLORS[0]}, 10 * cell_w, 0, cell_w, cell_h)) == \
            {(x, y) for y in range(cell_h) for x in range(10 * cell_w, 11 * cell_w)}, \
            f"{label}: the eleventh cell is not all background"


def main():
    cli, palette, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    work.mkdir(parents=True, exist_ok=True)
    for fmt in ("128", "256", "digits"):
        check(cli, palette, work, fmt, [], None, None)
        check(cli, palette, work, fmt, ["--shadow", "2", "--outline", "2"], 2, 2)
    print("all sheets check out")


if __name__ == "__main__":
    main()
