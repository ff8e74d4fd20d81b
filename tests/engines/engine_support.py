"""What the engine tests share: making a sheet with the CLI, reading the BMFont text form
and the sheet the way the descriptor says to draw it, and the rule for a tool that cannot
run here (skip with the reason, except in CI, where it is a failure)."""
import os
import re
import shutil
import subprocess
import sys

SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests
DEJAVU = "/usr/share/fonts/truetype/dejavu"

# A settings file whose font is DejaVu Sans at 12 points in the Cyrillic character set
# (Windows-1251), 256 characters.
CYRILLIC_SETTINGS = "\r\n".join([
    "[RESOURCES]", "FORMAT=1", "FACENAME=DejaVu Sans", "HEIGHT=-16",
    "WEIGHT=400", "CHARSET=204", "QUALITY=2", ""])
CYRILLIC_TEXT = "Съешь же ещё этих мягких булок"


def cannot_run(why):
    """A tool this test needs is missing: skip saying why, or fail in CI."""
    if os.environ.get("CI") == "true":
        print(f"FAILED: {why} (CI installs it: scripts/deps test)")
        sys.exit(1)
    print(f"skipped: {why}")
    sys.exit(SKIP)


def need_programs(*names):
    for name in names:
        if not shutil.which(name):
            cannot_run(f"{name} is not installed")


def make_sheet(cli, directory, options, fnt="font.fnt"):
    """Runs the CLI in directory with the descriptor fnt; returns what it printed on
    standard output and on standard error. Without
    --settings in the options it starts from defaults, not from a settings file of the
    working directory."""
    if "--settings" not in options:
        options = ["--settings", os.path.join(directory, "none.ini")] + options
    done = subprocess.run([cli] + options + ["--fnt", fnt], cwd=directory, capture_output=True,
                          text=True, timeout=120)
    if done.returncode != 0:
        raise RuntimeError(f"letterkiln-cli {' '.join(options)} failed: {done.stderr}")
    return done.stdout, done.stderr


def read_text_descriptor(path):
    """The text form as tags with their fields: values in quotes as strings, numbers and
    lists of numbers as ints and tuples."""
    tags = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            name, _, rest = line.rstrip("\n").partition(" ")
            fields = {}
            for key, quoted, plain in re.findall(r'(\w+)=(?:"([^"]*)"|(\S+))', rest):
                if quoted or plain == "":
                    fields[key] = quoted
                elif "," in plain:
                    fields[key] = tuple(int(v) for v in plain.split(","))
                else:
                    fields[key] = int(plain)
            tags.append((name, fields))
    return tags


class Descriptor:
    def __init__(self, path):
        tags = read_text_descriptor(path)
        self.info = next(f for n, f in tags if n == "info")
        self.common = next(f for n, f in tags if n == "common")
        self.page = next(f for n, f in tags if n == "page")["file"]
        self.chars = {f["id"]: f for n, f in tags if n == "char"}
        self.kerning = {(f["first"], f["second"]): f["amount"] for n, f in tags if n == "kerning"}


def compose_line(descriptor, sheet_rgba, text, x, y, size, clear):
    """The line of text as a BMFont reader is to draw it: each character's cell at the pen
    position plus its offsets, over what is already drawn where the cell is opaque; the
    pen moves on by the character's advance and the kerning of each pair."""
    from PIL import Image
    canvas = Image.new("RGBA", size, clear + (255,))
    pen = x
    previous = None
    for ch in text:
        code = ord(ch)
        c = descriptor.chars[code]
        if previous is not None:
            pen += descriptor.kerning.get((previous, code), 0)
        cell = sheet_rgba.crop((c["x"], c["y"], c["x"] + c["width"], c["y"] + c["height"]))
        canvas.alpha_composite(cell, (pen + c["xoffset"], y + c["yoffset"]))
        pen += c["xadvance"]
        previous = code
    return canvas
