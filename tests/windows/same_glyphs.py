#!/usr/bin/env python3
"""The same glyphs on both systems, one at a time, up to the largest size the command line
takes (1536 points, 2048 pixels), where a whole sheet would be hundreds of MB:
glyph-cells.exe under Wine and the Linux build's glyph-cells draw each of the codes 0-255
alone in its cell (tests/sheet/glyph_cells.cpp) and print a digest of every cell. Each
face and style goes from small sizes to large ones, so that a difference is told at the
size and the glyphs where it starts, with its pixels counted.

    same_glyphs.py WINE_RUN PREFIX WINDOWS_GLYPH_CELLS LINUX_GLYPH_CELLS
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

WINE_RUN, PREFIX, WINDOWS_TOOL, LINUX_TOOL = sys.argv[1:5]

# In points. From about 118 points (157 pixels) on, the first glyphs are too large for
# FreeType's render pool and are drawn in bands (the per mille sign with an outline, in
# DejaVu Serif first); at 138 points (184 pixels) a W with outline 1; 1536 is the largest
# size.
SMALL = [118, 138, 300, 640]
UP_TO_1000 = SMALL + [1000]
ALL = UP_TO_1000 + [1536]
OUTLINE_1 = ["--outline", "1"]
OUTLINE_3_SHADOW = ["--outline", "3", "--shadow", "4"]
# Face, style, its options and its sizes: each face reaches the largest size in one style.
CASES = [
    ("DejaVu Sans", "plain", [], ALL),
    ("DejaVu Sans", "outline 1", OUTLINE_1, SMALL),
    ("DejaVu Sans", "outline 3 and shadow", OUTLINE_3_SHADOW, UP_TO_1000),
    ("DejaVu Serif", "plain", [], UP_TO_1000),
    ("DejaVu Serif", "outline 1", OUTLINE_1, ALL),
    ("DejaVu Serif", "outline 3 and shadow", OUTLINE_3_SHADOW, SMALL),
    ("DejaVu Sans Mono", "plain", [], SMALL),
    ("DejaVu Sans Mono", "outline 1", OUTLINE_1, UP_TO_1000),
    ("DejaVu Sans Mono", "outline 3 and shadow", OUTLINE_3_SHADOW, ALL),
]
# The differing glyphs whose pixels are counted, at the first size that differs.
COUNTED = 4


def run(tool, arguments, directory):
    """The tool's status, lines and error output; the Windows tool runs under Wine."""
    command = [tool] + arguments if tool == LINUX_TOOL else [WINE_RUN, PREFIX, tool] + arguments
    for attempt in range(2):
        done = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=600)
        # A failure with nothing on either stream is Wine not starting the program (seen
        # now and then while other Wine tests run); such a run is tried once more.
        if done.returncode == 0 or done.stdout or done.stderr or tool == LINUX_TOOL:
            break
    lines = done.stdout.decode("ascii", "replace").splitlines()
    return done.returncode, lines, done.stderr.decode("utf-8", "replace")


def cells(lines):
    """Each code's line, by code."""
    return {line.split()[0]: line for line in lines if line.strip()}


def differing_pixels(face, points, options, code, scratch):
    """How many pixels of the code's cell differ between the systems."""
    dumped = []
    for tool in (LINUX_TOOL, WINDOWS_TOOL):
        directory = tempfile.mkdtemp(dir=scratch)
        status, _, error = run(tool, [face, str(points), "--codes", f"{code}-{code}", "--dump",
                                      directory] + options, directory)
        if status != 0:
            return f"not counted: {error.strip()}"
        with open(os.path.join(directory, f"{code}.cell"), "rb") as f:
            dumped.append(f.read())
        os.remove(os.path.join(directory, f"{code}.cell"))
    linux, windows = dumped
    if len(linux) != len(windows):
        return f"cells of {len(linux)} and {len(windows)} pixels"
    count = sum(a != b for a, b in zip(linux, windows))
    return f"{count} pixel{'' if count == 1 else 's'}"


def glyph_name(code):
    code = int(code)
    return f"{code} '{chr(code)}'" if 33 <= code < 127 else str(code)


def main():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="lk-glyphs-") as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        runs = {}
        for face, _, options, sizes in CASES:
            for points in sizes:
                for tool in (LINUX_TOOL, WINDOWS_TOOL):
                    key = (face, tuple(options), points, tool)
                    runs[key] = pool.submit(run, tool, [face, str(points)] + options, scratch)
        for face, style, options, sizes in CASES:
            started = False
            for points in sizes:
                pixels = (points * 96 + 36) // 72
                name = f"{face}, {style}, {points} points ({pixels} px)"
                linux = runs[(face, tuple(options), points, LINUX_TOOL)].result()
                windows = runs[(face, tuple(options), points, WINDOWS_TOOL)].result()
                problems = []
                for system, (status, lines, error) in (("Linux", linux), ("Windows", windows)):
                    if status != 0 or len(cells(lines)) != 256:
                        problems.append(f"glyph-cells on {system} ended with {status} after "
                                        f"{len(lines)} glyphs: {error.strip()!r}")
                linux_cells, windows_cells = cells(linux[1]), cells(windows[1])
                differing = [code for code, line in linux_cells.items()
                             if windows_cells.get(code) != line]
                if differing and not problems:
                    told = []
                    for code in differing[:COUNTED if not started else 0]:
                        count = differing_pixels(face, points, options, code, scratch)
                        told.append(f"{glyph_name(code)} ({count})")
                    told += [glyph_name(code) for code in differing[len(told):20]]
                    if len(differing) > 20:
                        told.append("...")
                    where = "the first difference" if not started else "differ as well"
                    problems.append(f"{len(differing)} of 256 glyphs, {where}: {', '.join(told)}")
                    started = True
                print(f"{'ok' if not problems else 'FAILED'}: {name}")
                for problem in problems:
                    print(f"    {problem}")
                failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
