#!/usr/bin/env python3
"""Sheets drawn by LÖVE 11.4 (love.graphics.newFont on the BMFont descriptor) under Xvfb
with Mesa's software renderer. For each case, the screenshot of one line of text must be
pixel for pixel the line composed from the sheet's cells, the descriptor's offsets,
advances and kerning; and what LÖVE says of the font (height, baseline, widths, kerning)
must be what the descriptor says.

    love_sheets.py LETTERKILN_CLI SOURCE_DIR WORK_DIR
"""
import os
import shutil
import subprocess
import sys

from engine_support import (LINE_AT, LINE_CASES, LINE_CLEAR, compare_line, make_line_sheet,
                            need_programs, run_cases)

CLI, SOURCE_DIR, WORK_DIR = sys.argv[1:4]
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")
GAME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "love")


def run_love(game, data_home):
    # LÖVE saves under XDG_DATA_HOME; Mesa would keep its shader cache, and SDL its
    # settings, under the user's folders: the run's own folders take both.
    env = dict(os.environ, XDG_DATA_HOME=data_home, XDG_CACHE_HOME=os.path.join(data_home, "cache"),
               XDG_CONFIG_HOME=os.path.join(data_home, "config"), LIBGL_ALWAYS_SOFTWARE="1",
               GALLIUM_DRIVER="llvmpipe", SDL_AUDIODRIVER="dummy")
    done = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 800x600x24", "love", game],
                          env=env, capture_output=True, text=True, timeout=120)
    save = os.path.join(data_home, "love", "letterkiln-engine-test")
    return done, save


def check(name, options, text, scratch):
    game = os.path.join(scratch, "game")
    shutil.copytree(GAME, game)
    descriptor = make_line_sheet(CLI, PALETTE, game, options, "font.fnt")
    with open(os.path.join(game, "case.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(["font.fnt", text] + [str(v) for v in LINE_AT + LINE_CLEAR]) + "\n")

    done, save = run_love(game, os.path.join(scratch, "data"))
    shot_path = os.path.join(save, "shot.png")
    if not os.path.exists(shot_path):
        return [f"LÖVE wrote no screenshot (status {done.returncode}): {done.stderr[-2000:]}"]
    kept = os.path.join(WORK_DIR, "love-" + "".join(c if c.isalnum() else "-" for c in name) + ".png")
    problems = compare_line(shot_path, descriptor, game, text, kept)

    metrics = {}
    with open(os.path.join(save, "metrics.txt")) as f:
        for line in f:
            key, *values = line.split()
            metrics[(key,) + tuple(values[:-1])] = int(values[-1])
    if metrics[("height",)] != descriptor.common["lineHeight"]:
        problems.append(f"LÖVE's height {metrics[('height',)]}, lineHeight {descriptor.common['lineHeight']}")
    if metrics[("baseline",)] != descriptor.common["base"]:
        problems.append(f"LÖVE's baseline {metrics[('baseline',)]}, base {descriptor.common['base']}")
    previous = None
    for ch in text:
        code = ord(ch)
        width = metrics[("width", str(code))]
        if width != descriptor.chars[code]["xadvance"]:
            problems.append(f"LÖVE's width of {ch!r} is {width}, xadvance {descriptor.chars[code]['xadvance']}")
        if previous is not None:
            kerning = metrics[("kerning", str(previous), str(code))]
            if kerning != descriptor.kerning.get((previous, code), 0):
                problems.append(f"LÖVE's kerning of {chr(previous)}{ch} is {kerning}")
        previous = code
    return problems


def main():
    need_programs("love", "xvfb-run")
    return run_cases(LINE_CASES, lambda case, scratch: check(*case, scratch), WORK_DIR, "love-")

if __name__ == "__main__":
    sys.exit(main())
