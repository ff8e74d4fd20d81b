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


def run_cases(cases, check, work_dir, prefix):
    """Runs check(case, scratch) for each case (a tuple whose first item is its name) in a
    fresh folder under work_dir, prints each case's outcome and problems, and returns the
    exit status: 1 when any case has problems."""
    import tempfile
    os.makedirs(work_dir, exist_ok=True)
    failures = 0
    for case in cases:
        with tempfile.TemporaryDirectory(prefix=prefix, dir=work_dir) as scratch:
            problems = check(case, scratch)
        print(f"{'ok' if not problems else 'FAILED'}: {case[0]}")
        for problem in problems[:20]:
            print(f"    {problem}")
        failures += bool(problems)
    return 1 if failures else 0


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


def install_npm(package_dir, work_dir):
    """npm ci of the package.json and package-lock.json in package_dir into work_dir/npm
    (its cache in work_dir too), once for each lock file; returns its node_modules."""
    need_programs("node", "npm")
    target = os.path.join(work_dir, "npm")
    modules = os.path.join(target, "node_modules")
    lock = os.path.join(package_dir, "package-lock.json")
    stamp = os.path.join(target, "package-lock.json")
    with open(lock, "rb") as f:
        wanted = f.read()
    if os.path.isdir(modules) and os.path.exists(stamp):
        with open(stamp, "rb") as f:
            if f.read() == wanted:
                return modules
    os.makedirs(target, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copy(os.path.join(package_dir, name), target)
    env = dict(os.environ, npm_config_cache=os.path.join(work_dir, "npm-cache"),
               npm_config_update_notifier="false")
    done = subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--ignore-scripts"], cwd=target,
                          env=env, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        cannot_run(f"npm ci could not install {package_dir}: {done.stderr[-1000:]}")
    # The packages are installed; their downloads are of no more use.
    shutil.rmtree(env["npm_config_cache"], ignore_errors=True)
    return modules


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


def read_xml_descriptor(path):
    """The XML form as the same tags with their fields as the text form."""
    import xml.etree.ElementTree as ElementTree
    tags = []
    for element in ElementTree.parse(path).iter():
        fields = {}
        for key, value in element.attrib.items():
            if re.fullmatch(r"-?\d+", value):
                fields[key] = int(value)
            elif re.fullmatch(r"-?\d+(,-?\d+)+", value):
                fields[key] = tuple(int(v) for v in value.split(","))
            else:
                fields[key] = value
        tags.append((element.tag, fields))
    return tags


class Descriptor:
    def __init__(self, path):
        with open(path, "rb") as f:
            xml = f.read(5) == b"<?xml"
        tags = read_xml_descriptor(path) if xml else read_text_descriptor(path)
        self.info = next(f for n, f in tags if n == "info")
        self.common = next(f for n, f in tags if n == "common")
        self.page = next(f for n, f in tags if n == "page")["file"]
        self.chars = {f["id"]: f for n, f in tags if n == "char"}
        self.kerning = {(f["first"], f["second"]): f["amount"] for n, f in tags if n == "kerning"}


# One line of text drawn by an engine, for each case: a name, the CLI's options, the text.
LATIN = "Hello, World! AVATAR Wavy Tokyo {j} 0123"
LINE_COLOURS = ["--colors", "0,15,4,8"]  # black, white characters, red outline, grey shadow
LINE_CASES = [
    ("DejaVu Sans, plain", ["--font", "DejaVu Sans", "--size", "12"], LATIN),
    ("DejaVu Sans, shadow and outline",
     ["--font", "DejaVu Sans", "--size", "14", "--shadow", "2", "--outline", "1"], LATIN),
    ("DejaVu Sans Mono, plain", ["--font", "DejaVu Sans Mono", "--size", "12"], LATIN),
    ("DejaVu Sans Mono, shadow and outline, RGBA PNG",
     ["--font", "DejaVu Sans Mono", "--size", "12", "--shadow", "3", "--outline", "2",
      "--png-kind", "rgba"], LATIN),
    ("Cyrillic DejaVu Sans, shadow", ["--settings", "cyrillic.ini", "--shadow", "1"], CYRILLIC_TEXT),
]
LINE_CLEAR = (40, 40, 60)  # a colour the shipped palette does not hold
LINE_AT = (7, 11)          # odd, so that an offset lost or doubled shows


def make_line_sheet(cli, palette, directory, options, fnt):
    """The sheet of a line case in directory: sheet.png and the descriptor fnt, in the XML
    form when its name ends in .xml."""
    with open(os.path.join(directory, "cyrillic.ini"), "w", newline="") as f:
        f.write(CYRILLIC_SETTINGS)
    form = ["--fnt-format", "xml"] if fnt.endswith(".xml") else []
    make_sheet(cli, directory, ["--palette", palette] + LINE_COLOURS + options +
               ["--png", "--out", "sheet.png"] + form, fnt)
    return Descriptor(os.path.join(directory, fnt))


def compare_line(shot_path, descriptor, directory, text, kept):
    """Problems of an engine's screenshot of the line against the line composed from the
    sheet's cells; the screenshot is kept at kept (and the composed line beside it when they
    differ)."""
    from PIL import Image, ImageChops
    shot = Image.open(shot_path).convert("RGBA")
    shot.save(kept)
    sheet = Image.open(os.path.join(directory, descriptor.page)).convert("RGBA")
    expected = compose_line(descriptor, sheet, text, *LINE_AT, shot.size, LINE_CLEAR)
    # getbbox of an RGBA image looks at its alpha alone: the colours are compared.
    difference = ImageChops.difference(shot.convert("RGB"), expected.convert("RGB")).getbbox()
    if not difference:
        return []
    expected.save(kept.replace(".png", "-expected.png"))
    return [f"the screenshot differs from the composed line within {difference} (see {kept})"]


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
