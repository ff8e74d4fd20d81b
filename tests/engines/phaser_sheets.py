#!/usr/bin/env python3
"""Sheets drawn by Phaser 3 (a BitmapText from the XML descriptor and the PNG) in Debian's
Chromium without a display, driven by puppeteer-core; Phaser and puppeteer-core are
installed into the build folder from the committed lock file. For each case the canvas
must be pixel for pixel the line composed from the sheet's cells, the descriptor's offsets,
advances and kerning.

    phaser_sheets.py LETTERKILN_CLI SOURCE_DIR WORK_DIR
"""
import json
import subprocess
import os
import sys

from engine_support import (LINE_AT, LINE_CASES, LINE_CLEAR, compare_line, install_npm,
                            make_line_sheet, need_programs, run_cases)

CLI, SOURCE_DIR, WORK_DIR = sys.argv[1:4]
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")
HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = (640, 96)


def check(modules, name, options, text, scratch):
    descriptor = make_line_sheet(CLI, PALETTE, scratch, options, "font.xml")
    with open(os.path.join(scratch, "case.json"), "w", encoding="utf-8") as f:
        json.dump({"text": text, "x": LINE_AT[0], "y": LINE_AT[1], "width": SIZE[0],
                   "height": SIZE[1], "clear": "#%02x%02x%02x" % LINE_CLEAR,
                   "page": descriptor.page}, f)
    shot = os.path.join(scratch, "shot.png")
    # Chromium keeps its crash reports, caches and GSettings under the user's folders
    # otherwise: the run's own, inside its scratch folder.
    home = os.path.join(scratch, "home")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"),
               GSETTINGS_BACKEND="memory")
    done = subprocess.run(["node", os.path.join(HERE, "phaser", "render.js"), modules, scratch, shot],
                          env=env, capture_output=True, text=True, timeout=180)
    if done.returncode != 0:
        return [f"Phaser in Chromium failed: {done.stderr[-2000:]}"]
    kept = os.path.join(WORK_DIR, "phaser-" + "".join(c if c.isalnum() else "-" for c in name) + ".png")
    return compare_line(shot, descriptor, scratch, text, kept)


def main():
    need_programs("node", "npm", "chromium")
    os.makedirs(WORK_DIR, exist_ok=True)
    modules = install_npm(os.path.join(HERE, "phaser"), WORK_DIR)
    return run_cases(LINE_CASES, lambda case, scratch: check(modules, *case, scratch), WORK_DIR,
                     "phaser-")

if __name__ == "__main__":
    sys.exit(main())
