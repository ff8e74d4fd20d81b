#!/usr/bin/env python3
"""The same sheet on both systems: letterkiln-cli.exe under Wine and the Linux build's
letterkiln-cli, run with the same options on the same DejaVu font files, print the same
lines, end with the same status and write the same bytes (bitmap or PNG, definition file
and BMFont descriptor), from small sizes to large ones that FreeType draws in bands. A
bitmap that differs is told in pixels.

    same_sheets.py WINE_RUN PREFIX WINDOWS_CLI LINUX_CLI SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

WINE_RUN, PREFIX, WINDOWS_CLI, LINUX_CLI, SOURCE_DIR = sys.argv[1:6]
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")

# A settings file whose font is DejaVu Sans at 12 points in the Cyrillic character set
# (Windows-1251), 256 characters, with the palette beside it.
CYRILLIC_SETTINGS = "\r\n".join([
    "[RESOURCES]",
    "PALETTEFILE=letterkiln.raw",
    "FORMAT=1",
    "FONTWIDTH=1",
    "FACENAME=DejaVu Sans",
    "HEIGHT=-16",
    "WEIGHT=400",
    "CHARSET=204",
    "QUALITY=2",
    "",
])

# The same font at 300 points (a height of 400 pixels), anti-aliased.
ANTI_ALIASED_SETTINGS = CYRILLIC_SETTINGS.replace("HEIGHT=-16", "HEIGHT=-400").replace(
    "CHARSET=204", "CHARSET=0").replace("QUALITY=2", "QUALITY=4")

BASE = ["--palette", "letterkiln.raw"]
CASES = [
    ("128 characters", BASE + ["--font", "DejaVu Sans", "--size", "12", "--format", "128"]),
    ("256 characters", BASE + ["--font", "DejaVu Sans", "--size", "12", "--format", "256"]),
    ("shadow", BASE + ["--font", "DejaVu Sans", "--size", "16", "--shadow", "3"]),
    ("outline", BASE + ["--font", "DejaVu Serif", "--size", "14", "--outline", "2"]),
    ("shadow and outline", BASE + ["--font", "DejaVu Sans Mono", "--size", "10", "--outline", "1",
                                    "--shadow", "2", "--format", "256"]),
    ("real bold", BASE + ["--font", "DejaVu Sans", "--size", "12", "--bold"]),
    ("real italic", BASE + ["--font", "DejaVu Serif", "--size", "12", "--italic"]),
    ("synthetic bold and italic", BASE + ["--font", "DejaVu Sans Light", "--size", "12",
                                          "--bold", "--italic"]),
    ("digits", BASE + ["--font", "DejaVu Sans", "--size", "20", "--format", "digits"]),
    ("Cyrillic character set", ["--settings", "cyrillic.ini"]),
    # Blanks and letters beyond ASCII in every path, in and out, through the command line
    # as Windows hands it over (UTF-16).
    ("paths with blanks and non-ASCII letters",
     ["--settings", "Grüße ä ß/Einstellungen ö.ini", "--palette", "Grüße ä ß/Palette ü.raw",
      "--out", "Ausgabe ß/Schrift ä.bmp", "--wdl", "Ausgabe ß/Schrift ä.txt"]),
    ("several fonts at once", BASE + ["--font", "DejaVu Sans", "--size", "9,11,13,15,17",
                                      "--jobs", "3"]),
    ("indexed PNG and BMFont text", BASE + ["--font", "DejaVu Sans", "--size", "12", "--png",
                                            "--fnt", "sheet.fnt"]),
    # The descriptor in another folder names the sheet by a relative path.
    ("RGBA PNG and BMFont XML of a Cyrillic sheet with shadow and outline",
     ["--settings", "cyrillic.ini", "--shadow", "2", "--outline", "1", "--png", "--png-kind", "rgba",
      "--fnt", "Ausgabe ß/Schrift ä.fnt", "--fnt-format", "xml"]),
]

# Large sizes, where a glyph's outline no longer fits FreeType's render pool at once and
# is drawn in bands: the bands must split at the same rows on both systems. Sans, serif
# and mono from 150 to 640 points, plain, with outline 1, 2 and 3 and with shadow; one
# anti-aliased, whose rasteriser bands too.
LARGE = BASE + ["--format", "128"]
CASES += [
    ("DejaVu Sans 150 points, outline 1", LARGE + ["--font", "DejaVu Sans", "--size", "150",
                                                    "--outline", "1"]),
    ("DejaVu Serif 150 points, outline 3 and shadow",
     LARGE + ["--font", "DejaVu Serif", "--size", "150", "--outline", "3", "--shadow", "3"]),
    ("DejaVu Sans Mono 200 points, outline 1", LARGE + ["--font", "DejaVu Sans Mono",
                                                         "--size", "200", "--outline", "1"]),
    ("DejaVu Sans 300 points", LARGE + ["--font", "DejaVu Sans", "--size", "300"]),
    ("DejaVu Sans 300 points, outline 3", LARGE + ["--font", "DejaVu Sans", "--size", "300",
                                                    "--outline", "3"]),
    ("DejaVu Serif Bold 300 points, outline 2 and shadow",
     LARGE + ["--font", "DejaVu Serif", "--bold", "--size", "300", "--outline", "2",
              "--shadow", "4"]),
    ("DejaVu Sans Mono 300 points, outline 1 and shadow",
     LARGE + ["--font", "DejaVu Sans Mono", "--size", "300", "--outline", "1", "--shadow", "2"]),
    ("synthetic bold and italic at 400 points, outline 1",
     LARGE + ["--font", "DejaVu Sans Light", "--bold", "--italic", "--size", "400",
              "--outline", "1"]),
    # Cells narrower than the widest glyph, which would make a sheet too large to draw.
    ("DejaVu Sans 640 points, shadow", LARGE + ["--font", "DejaVu Sans", "--size", "640",
                                                 "--width", "480", "--shadow", "6"]),
    ("DejaVu Serif 640 points, outline 1", LARGE + ["--font", "DejaVu Serif", "--size", "640",
                                                     "--width", "480", "--outline", "1"]),
    ("DejaVu Sans Mono 640 points, outline 3", LARGE + ["--font", "DejaVu Sans Mono",
                                                         "--size", "640", "--outline", "3"]),
    ("anti-aliased at 300 points, outline 2 and shadow",
     ["--settings", "anti-aliased.ini", "--width", "420", "--format", "256", "--outline", "2",
      "--shadow", "3"]),
]


def prepare(directory):
    shutil.copy(PALETTE, os.path.join(directory, "letterkiln.raw"))
    with open(os.path.join(directory, "cyrillic.ini"), "w", newline="") as f:
        f.write(CYRILLIC_SETTINGS)
    with open(os.path.join(directory, "anti-aliased.ini"), "w", newline="") as f:
        f.write(ANTI_ALIASED_SETTINGS)
    inputs = os.path.join(directory, "Grüße ä ß")
    os.makedirs(inputs)
    os.makedirs(os.path.join(directory, "Ausgabe ß"))
    shutil.copy(PALETTE, os.path.join(inputs, "Palette ü.raw"))
    with open(os.path.join(inputs, "Einstellungen ö.ini"), "w", newline="") as f:
        f.write(CYRILLIC_SETTINGS.replace("CHARSET=204", "CHARSET=0"))


def run(command, directory):
    done = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


def files(directory):
    found = {}
    for folder, _, names in os.walk(directory):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, directory)] = f.read()
    return found


def pixel_difference(linux, windows):
    """Where two BMP files of the same header differ: how many pixels, and the first (top
    row first) as (x, y); None when the headers differ."""
    offset = int.from_bytes(linux[10:14], "little")
    if len(linux) != len(windows) or linux[:offset] != windows[:offset]:
        return None
    width = int.from_bytes(linux[18:22], "little", signed=True)
    height = int.from_bytes(linux[22:26], "little", signed=True)
    stride = (width + 3) & ~3
    count, first = 0, None
    for row in range(height - 1, -1, -1):  # stored bottom row first
        start = offset + row * stride
        a, b = linux[start:start + width], windows[start:start + width]
        if a == b:
            continue
        columns = [x for x in range(width) if a[x] != b[x]]
        count += len(columns)
        if first is None:
            first = (columns[0], height - 1 - row)
    return count, first


def main():
    failures = 0
    with tempfile.TemporaryDirectory(prefix="lk-same-") as scratch:
        for number, (name, options) in enumerate(CASES):
            linux = os.path.join(scratch, f"{number}-linux")
            windows = os.path.join(scratch, f"{number}-windows")
            for directory in (linux, windows):
                os.makedirs(directory)
                prepare(directory)
            linux_result = run([LINUX_CLI] + options, linux)
            windows_result = run([WINE_RUN, PREFIX, WINDOWS_CLI] + options, windows)
            if windows_result[0] != 0 and not windows_result[1] and not windows_result[2]:
                # A failure with nothing on either stream is Wine not starting the program
                # (seen now and then while other Wine tests run); the program itself always
                # says why it fails. Such a run is tried once more in a fresh directory.
                print(f"note: {name}: Wine ended with {windows_result[0]} and no output; again")
                shutil.rmtree(windows)
                os.makedirs(windows)
                prepare(windows)
                windows_result = run([WINE_RUN, PREFIX, WINDOWS_CLI] + options, windows)
            problems = []
            if linux_result[0] != 0:
                problems.append(f"the Linux build failed ({linux_result[0]}): {linux_result[2]!r}")
            if windows_result[0] != linux_result[0]:
                problems.append(f"status {windows_result[0]} on Windows, {linux_result[0]} on Linux: "
                                f"{windows_result[2]!r}")
            if windows_result[1] != linux_result[1]:
                problems.append(f"output {windows_result[1]!r} on Windows, {linux_result[1]!r} on Linux")
            linux_files, windows_files = files(linux), files(windows)
            if sorted(linux_files) != sorted(windows_files):
                problems.append(f"files {sorted(windows_files)} on Windows, {sorted(linux_files)} on Linux")
            written = [n for n in linux_files if n.endswith((".bmp", ".txt", ".png", ".fnt"))]
            if not written:
                problems.append("no sheet was written")
            for file_name in written:
                if windows_files.get(file_name) == linux_files[file_name]:
                    continue
                pixels = None
                if file_name.endswith(".bmp") and file_name in windows_files:
                    pixels = pixel_difference(linux_files[file_name], windows_files[file_name])
                if pixels:
                    problems.append(f"{file_name} differs in {pixels[0]} pixels, the first at "
                                    f"x {pixels[1][0]}, y {pixels[1][1]} (from the top)")
                else:
                    problems.append(f"{file_name} differs")
            status = "ok" if not problems else "FAILED"
            print(f"{status}: {name}: {', '.join(written)}")
            for problem in problems:
                print(f"    {problem}")
            failures += bool(problems)
            # A large sheet takes up to 65 MB: each case's files go once they are compared.
            shutil.rmtree(linux)
            shutil.rmtree(windows)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
