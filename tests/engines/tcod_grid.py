#!/usr/bin/env python3
"""The PNG sheets loaded by libtcod, which reads fonts as a grid of tiles from PNG files
only: a small C program built here loads each sheet as 32 x N tiles, and every tile must
equal its cell, colours and transparency, for the indexed and the RGBA form.

    tcod_grid.py LETTERKILN_CLI SOURCE_DIR WORK_DIR
"""
import os
import re
import struct
import subprocess
import sys

from engine_support import cannot_run, make_sheet, need_programs, run_cases

CLI, SOURCE_DIR, WORK_DIR = sys.argv[1:4]
HERE = os.path.dirname(os.path.abspath(__file__))
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")
COLOURS = ["--palette", PALETTE, "--colors", "0,15,4,8"]

CASES = [
    ("DejaVu Sans 12, 256 characters, shadow and outline, indexed",
     ["--font", "DejaVu Sans", "--size", "12", "--format", "256", "--shadow", "2", "--outline", "1"], 8),
    ("DejaVu Sans Mono 14, 128 characters, RGBA",
     ["--font", "DejaVu Sans Mono", "--size", "14", "--png-kind", "rgba"], 4),
]


def build_program():
    need_programs("gcc", "pkg-config")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "libtcod"], capture_output=True,
                           text=True)
    if flags.returncode != 0:
        cannot_run("libtcod is not installed (libtcod-dev)")
    program = os.path.join(WORK_DIR, "tcod_tiles")
    done = subprocess.run(["gcc", "-std=c99", "-Wall", "-Wextra", "-o", program,
                           os.path.join(HERE, "tcod", "tcod_tiles.c")] + flags.stdout.split(),
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"the libtcod program does not build: {done.stderr}")
    return program


def check(program, options, rows, scratch):
    from PIL import Image
    line, _ = make_sheet(CLI, scratch, COLOURS + options + ["--png", "--out", "sheet.png"])
    cell_width, cell_height = (int(v) for v in re.search(r", (\d+), (\d+);", line).groups())
    tiles = os.path.join(scratch, "tiles.raw")
    done = subprocess.run([program, os.path.join(scratch, "sheet.png"), "32", str(rows), tiles],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        return [f"libtcod failed: {done.stderr}"]
    with open(tiles, "rb") as f:
        data = f.read()
    width, height = struct.unpack_from("<ii", data)
    if (width, height) != (cell_width, cell_height):
        return [f"libtcod's tiles are {width} x {height}, the cells {cell_width} x {cell_height}"]
    sheet = Image.open(os.path.join(scratch, "sheet.png")).convert("RGBA")
    problems = []
    size = width * height * 4
    for index in range(32 * rows):
        tile = data[8 + index * size: 8 + (index + 1) * size]
        x, y = (index % 32) * width, (index // 32) * height
        cell = sheet.crop((x, y, x + width, y + height)).tobytes()
        if tile != cell:
            problems.append(f"tile {index} differs from its cell")
    return problems


def main():
    os.makedirs(WORK_DIR, exist_ok=True)
    program = build_program()
    return run_cases(CASES, lambda case, scratch: check(program, *case[1:], scratch), WORK_DIR,
                     "tcod-")

if __name__ == "__main__":
    sys.exit(main())
