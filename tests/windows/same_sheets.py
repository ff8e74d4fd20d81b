#!/usr/bin/env python3
"""The same sheet on both systems: letterkiln-cli.exe under Wine and the Linux build's
letterkiln-cli, run with the same options on the same DejaVu font files, print the same
lines, end with the same status and write the same bytes (bitmap or PNG, definition file
and BMFont descriptor).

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


def prepare(directory):
    shutil.copy(PALETTE, os.path.join(directory, "letterkiln.raw"))
    with open(os.path.join(directory, "cyrillic.ini"), "w", newline="") as f:
        f.write(CYRILLIC_SETTINGS)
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
                if windows_files.get(file_name) != linux_files[file_name]:
                    problems.append(f"{file_name} differs")
            status = "ok" if not problems else "FAILED"
            print(f"{status}: {name}: {', '.join(written)}")
            for problem in problems:
                print(f"    {problem}")
            failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
