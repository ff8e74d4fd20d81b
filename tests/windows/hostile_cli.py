#!/usr/bin/env python3
"""letterkiln-cli.exe under Wine where files go wrong, as the Linux build's tests take
letterkiln-cli there: a read-only output, a missing folder, a full folder, an output that
names an input, a run ended by Ctrl+C or killed while it writes. Each run ends as on
Linux (the same status), keeps the earlier file and leaves no temporary beside it.

Windows paths that name something else than they seem are refused or written as the file
they name: device paths, trailing dots and blanks, device names, streams, lone surrogates,
a bare drive, links and long paths; settings files in UTF-16, with CR line ends or in the
ANSI code page load.

    hostile_cli.py WINE_RUN PREFIX WINDOWS_CLI LINUX_CLI SOURCE_DIR RUN_UTF16
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import struct

WINE_RUN, PREFIX, WINDOWS_CLI, LINUX_CLI, SOURCE_DIR, RUN_UTF16 = sys.argv[1:7]
PALETTE = os.path.join(SOURCE_DIR, "res", "palettes", "letterkiln.raw")
EARLIER = b"the earlier file"
failures = 0


def check(name, ok, detail=""):
    global failures
    print(f"{'ok' if ok else 'FAILED'}: {name}{'' if ok else ': ' + detail}")
    failures += not ok


def windows(args, cwd, **kw):
    return subprocess.run([WINE_RUN, PREFIX, WINDOWS_CLI] + args, cwd=cwd, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=180, **kw)


def linux(args, cwd):
    return subprocess.run([LINUX_CLI] + args, cwd=cwd, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=180)


def eventually(done, seconds=60):
    """Polls until done() holds; False when it still does not after the deadline."""
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def fresh(root, name):
    directory = os.path.join(root, name)
    os.makedirs(directory)
    shutil.copy(PALETTE, os.path.join(directory, "pal.raw"))
    return directory


def sheet_args(out, *more):
    return ["--font", "DejaVu Sans", "--size", "12", "--palette", "pal.raw", "--out", out,
            "--no-wdl", *more]


def same_status(name, args, setup):
    """Runs both builds in folders set up alike; the statuses must agree and the earlier
    file stay as it was."""
    with tempfile.TemporaryDirectory(prefix="lk-hostile-") as root:
        results = {}
        for system, runner in (("linux", linux), ("windows", windows)):
            directory = fresh(root, system)
            target = setup(directory)
            done = runner(args, directory)
            kept = open(target, "rb").read() == EARLIER if target and os.path.exists(target) else None
            leftovers = sorted(n for n in os.listdir(directory) if n not in ("pal.raw", "sheet.bmp"))
            results[system] = (done.returncode, kept, leftovers, done.stderr)
        lin, win = results["linux"], results["windows"]
        check(name, win[0] == lin[0] and win[0] != 0 and win[1] == lin[1] and win[2] == lin[2],
              f"Windows {win[:3]} {win[3]!r}, Linux {lin[:3]}")


def read_only(directory):
    target = os.path.join(directory, "sheet.bmp")
    with open(target, "wb") as f:
        f.write(EARLIER)
    os.chmod(target, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
    return target


# A read-only file is refused on Windows whoever runs the program (on Linux root may write
# it, so the two are not compared).
with tempfile.TemporaryDirectory(prefix="lk-readonly-") as root:
    directory = fresh(root, "windows")
    target = read_only(directory)
    done = windows(sheet_args("sheet.bmp"), directory)
    check("a read-only output is refused",
          done.returncode == 1 and open(target, "rb").read() == EARLIER and
          sorted(os.listdir(directory)) == ["pal.raw", "sheet.bmp"] and
          b"Permission denied" in done.stderr, f"status {done.returncode}, {done.stderr!r}")
same_status("a missing folder makes nothing", sheet_args(os.path.join("missing", "sheet.bmp")),
            lambda d: None)
same_status("an output naming the palette is refused", sheet_args("pal.raw"),
            lambda d: None)


# A full folder: a small tmpfs holds the earlier file and hardly more (root only).
with tempfile.TemporaryDirectory(prefix="lk-full-") as root:
    mounted = []
    try:
        for system, runner in (("linux", linux), ("windows", windows)):
            directory = fresh(root, system)
            full = os.path.join(directory, "full")
            os.makedirs(full)
            if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", full],
                              stderr=subprocess.DEVNULL).returncode != 0:
                break
            mounted.append(full)
            with open(os.path.join(full, "sheet.bmp"), "wb") as f:
                f.write(EARLIER)
            done = runner(sheet_args(os.path.join("full", "sheet.bmp"), "--size", "40",
                                     "--format", "256"), directory)
            kept = open(os.path.join(full, "sheet.bmp"), "rb").read() == EARLIER
            check(f"a full folder keeps the earlier file ({system})",
                  done.returncode == 1 and kept and os.listdir(full) == ["sheet.bmp"],
                  f"status {done.returncode}, kept {kept}, {os.listdir(full)}, {done.stderr!r}")
        if not mounted:
            print("skipped: a full folder (no tmpfs can be mounted here)")
    finally:
        for full in mounted:
            subprocess.run(["umount", full])


# Ended while it writes: a large sheet over an earlier file. Ctrl+C (SIGINT, which Wine
# hands to the program as a console Ctrl+C event) leaves the earlier file and no
# temporary; a kill leaves the earlier file or the whole new one.
for how, sig in (("Ctrl+C", signal.SIGINT), ("a kill", signal.SIGKILL)):
    with tempfile.TemporaryDirectory(prefix="lk-kill-") as root:
        directory = fresh(root, "run")
        target = os.path.join(directory, "sheet.bmp")
        with open(target, "wb") as f:
            f.write(EARLIER)
        process = subprocess.Popen([WINE_RUN, PREFIX, WINDOWS_CLI] +
                                   sheet_args("sheet.bmp", "--size", "300", "--format", "256"),
                                   cwd=directory, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, start_new_session=True)
        # Until the temporary exists: the sheet is being written.
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and len(os.listdir(directory)) < 3 and process.poll() is None:
            time.sleep(0.001)
        if process.poll() is not None:
            check(f"{how} while writing", False,
                  f"the run ended first ({process.returncode}): {process.stderr.read()!r}")
            continue
        os.killpg(process.pid, sig)
        process.wait(timeout=60)

        def leftovers():
            return sorted(set(os.listdir(directory)) - {"pal.raw", "sheet.bmp"})
        if sig == signal.SIGINT:
            # The program removes its temporary; the name goes once the server has closed
            # what the program held open.
            eventually(lambda: not leftovers())
        contents = open(target, "rb").read()
        left = leftovers()
        intact = contents == EARLIER or contents.startswith(b"BM")
        if sig == signal.SIGINT:
            check(f"{how} while writing leaves no temporary", intact and not left,
                  f"intact {intact}, left {left}")
        else:
            # TerminateProcess gives the program no say: its temporary may stay (named
            # like the sheet with a suffix), never in the sheet's place.
            check(f"{how} while writing keeps the earlier file whole", intact,
                  f"left {left}")
            print(f"    after {how}: {left or 'no temporary'} beside the sheet")


def windows_path(path):
    """A Linux path as Wine's drive Z: names it."""
    return "Z:" + path.replace("/", "\\")


def is_sheet(path):
    """A whole BMP: its size field is its size."""
    if not os.path.isfile(path):
        return False
    data = open(path, "rb").read()
    return data[:2] == b"BM" and struct.unpack_from("<I", data, 2)[0] == len(data)


def wdl_args(out, wdl):
    return ["--font", "DejaVu Sans", "--size", "12", "--palette", "pal.raw", "--out", out,
            "--wdl", wdl]


# A file reached through \\.\ or //./ is a file: replaced whole through a temporary, and
# compared with the inputs and the other output.
with tempfile.TemporaryDirectory(prefix="lk-devpath-") as root:
    directory = fresh(root, "run")
    palette = open(os.path.join(directory, "pal.raw"), "rb").read()
    for prefix in ("\\\\.\\", "//./"):
        here = prefix + windows_path(directory)[0:2] + windows_path(directory)[2:].replace(
            "\\", "/" if prefix == "//./" else "\\")
        sep = "/" if prefix == "//./" else "\\"
        done = windows(sheet_args(here + sep + "pal.raw"), directory)
        check(f"{prefix} in front of the palette's path is refused as the palette",
              done.returncode == 1 and b"would replace the palette file" in done.stderr and
              open(os.path.join(directory, "pal.raw"), "rb").read() == palette,
              f"status {done.returncode}, {done.stderr!r}")
        target = os.path.join(directory, "long.bmp")
        with open(target, "wb") as f:
            f.write(b"x" * 200000)
        done = windows(sheet_args(here + sep + "long.bmp"), directory)
        check(f"a sheet through {prefix} replaces a longer earlier file whole",
              done.returncode == 0 and is_sheet(target) and
              sorted(os.listdir(directory)) == ["long.bmp", "pal.raw"],
              f"status {done.returncode}, {os.listdir(directory)}, {done.stderr!r}")
        done = windows(wdl_args("long.bmp", here + sep + "long.bmp"), directory)
        check(f"a definition through {prefix} naming the sheet is refused",
              done.returncode == 1 and b"are the same file" in done.stderr and is_sheet(target),
              f"status {done.returncode}, {done.stderr!r}")
        settings = os.path.join(directory, "Letterkiln.ini")
        with open(settings, "w") as f:
            f.write("[RESOURCES]\nSCOLOR=3\n")
        done = windows(sheet_args(here + sep + "Letterkiln.ini"), directory)
        check(f"a sheet through {prefix} naming the settings file is refused",
              done.returncode == 1 and b"would replace the settings file" in done.stderr and
              open(settings).read() == "[RESOURCES]\nSCOLOR=3\n",
              f"status {done.returncode}, {done.stderr!r}")
        os.remove(settings)


# Names Windows cannot make, or makes as something else: refused before anything is
# written, with a message that says why. (COM1 and LPT1 are left out: were they not
# refused, the test would write to the machine's ports.)
refused_names = [
    # (what, --out, --wdl or None for the default, words of the message)
    ("a trailing dot on the definition", "a.bmp", "a.bmp.", b"ends in a dot"),
    ("a trailing blank on the definition", "a.bmp", "a.bmp ", b"ends in a blank"),
    ("trailing dots and blanks on the definition", "a.bmp", "a.bmp. .", b"ends in a dot"),
    ("a trailing blank on the sheet", "a.txt ", None, b"ends in a blank"),
    ("NUL", "NUL", None, b"is a device on Windows"),
    ("nul.txt", "nul.txt", None, b"is a device on Windows"),
    ("AUX", "AUX", None, b"is a device on Windows"),
    ("con.bmp", "con.bmp", None, b"is a device on Windows"),
    ("COM0 with an extension", "com0.bmp", None, b"is a device on Windows"),
    ("COM with a superscript", "COM\u00b9.bmp", None, b"is a device on Windows"),
    ("a definition named LPT\u00b2", "a.bmp", "lpt\u00b2.txt", b"is a device on Windows"),
    ("a stream", "x.bmp:stream", None, b'holds ":", which on Windows names a stream'),
    ("the data stream", "x.bmp::$DATA", None, b'holds ":", which on Windows names a stream'),
    ("a colon in the name", "ab:c.bmp", None, b'holds ":"'),
    ("a question mark", "a?.bmp", None, b'holds "?", which Windows does not allow'),
    ("a star", "a*.bmp", None, b'holds "*", which Windows does not allow'),
    ("a bar", "a|b.bmp", None, b'holds "|", which Windows does not allow'),
    ("a quote", 'a"b.bmp', None, b'holds """, which Windows does not allow'),
    ("a name of 256 characters", "n" * 252 + ".bmp", None, b"is too long"),
]
for what, out, wdl, words in refused_names:
    with tempfile.TemporaryDirectory(prefix="lk-names-") as root:
        directory = fresh(root, "run")
        args = wdl_args(out, wdl) if wdl is not None else sheet_args(out)[:-1]
        done = windows(args, directory)
        check(f"an output with {what} is refused",
              done.returncode == 1 and words in done.stderr and os.listdir(directory) == ["pal.raw"],
              f"status {done.returncode}, {os.listdir(directory)}, {done.stderr!r}")


# An argument that is not UTF-16 (a lone surrogate) names no file: made into U+FFFD, it
# would name another one.
with tempfile.TemporaryDirectory(prefix="lk-surrogate-") as root:
    directory = fresh(root, "run")
    other = os.path.join(directory, "x\ufffdy.bmp")
    with open(other, "wb") as f:
        f.write(EARLIER)
    done = subprocess.run([WINE_RUN, PREFIX, RUN_UTF16, windows_path(WINDOWS_CLI)] +
                          sheet_args("x\\ud800y.bmp"), cwd=directory, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=180)
    check("an argument with a lone surrogate is refused",
          done.returncode == 2 and b"argument 8" in done.stderr and b"\\uD800" in done.stderr and
          open(other, "rb").read() == EARLIER and len(os.listdir(directory)) == 2,
          f"status {done.returncode}, {os.listdir(directory)}, {done.stderr!r}")


# --out-dir Y: is the current folder of drive Y, not its root. Y: is made a drive of this
# prefix for the test, on a folder of its own.
with tempfile.TemporaryDirectory(prefix="lk-drive-") as root:
    drive = os.path.join(PREFIX, "dosdevices", "y:")
    current = os.path.join(root, "current")
    os.makedirs(current)
    shutil.copy(PALETTE, os.path.join(current, "pal.raw"))
    if os.path.lexists(drive):
        print("skipped: --out-dir Y: (the prefix has a drive Y: already)")
    else:
        os.symlink(root, drive)
        try:
            done = windows(sheet_args("ignored.bmp")[:-3] + ["--out-dir", "Y:"], current)
            check("--out-dir Y: writes into drive Y's current folder",
                  done.returncode == 0 and is_sheet(os.path.join(current, "DejaVu12.bmp")) and
                  sorted(os.listdir(root)) == ["current"],
                  f"status {done.returncode}, root {os.listdir(root)}, current "
                  f"{os.listdir(current)}, {done.stderr!r}")
        finally:
            os.remove(drive)


# --out-dir with a name Windows drops the end of is refused before a folder is made.
with tempfile.TemporaryDirectory(prefix="lk-outdir-") as root:
    directory = fresh(root, "run")
    for name in ("x. ", "x.", "sub\\x "):
        done = windows(sheet_args("ignored.bmp")[:-3] + ["--out-dir", name], directory)
        check(f"--out-dir {name!r} is refused and makes nothing",
              done.returncode == 2 and b"which Windows drops from a name" in done.stderr and
              os.listdir(directory) == ["pal.raw"],
              f"status {done.returncode}, {os.listdir(directory)}, {done.stderr!r}")


# A link is written as the file it names: the link stays and its file is replaced. A link
# that names nothing yet is compared as the file a write makes: the definition never takes
# the sheet's place, on either system.
with tempfile.TemporaryDirectory(prefix="lk-links-") as root:
    for system, runner in (("linux", linux), ("windows", windows)):
        directory = fresh(root, system)
        os.makedirs(os.path.join(directory, "real"))
        with open(os.path.join(directory, "real", "sheet.bmp"), "wb") as f:
            f.write(EARLIER)
        os.symlink(os.path.join("real", "sheet.bmp"), os.path.join(directory, "sheet.bmp"))
        done = runner(sheet_args("sheet.bmp"), directory)
        check(f"a sheet through a link replaces the file it names ({system})",
              done.returncode == 0 and os.path.islink(os.path.join(directory, "sheet.bmp")) and
              is_sheet(os.path.join(directory, "real", "sheet.bmp")) and
              sorted(os.listdir(os.path.join(directory, "real"))) == ["sheet.bmp"],
              f"status {done.returncode}, {os.listdir(directory)}, {done.stderr!r}")
        os.symlink("target", os.path.join(directory, "dangling"))
        done = runner(wdl_args("dangling", "target"), directory)
        sheet_place = os.path.join(directory, "target" if system == "linux" else "dangling")
        lost = os.path.exists(sheet_place) and not is_sheet(sheet_place) and done.returncode == 0
        check(f"a dangling link's file is not written twice ({system})",
              not lost and (done.returncode == 1 or is_sheet(sheet_place)),
              f"status {done.returncode}, {os.listdir(directory)}, {done.stderr!r}")


# A path beyond MAX_PATH (260 characters) works: the file calls take it in the \\?\ form.
with tempfile.TemporaryDirectory(prefix="lk-longpath-") as root:
    directory = fresh(root, "run")
    deep = os.path.join(directory, "d" * 120, "e" * 120)
    os.makedirs(deep)
    out = windows_path(os.path.join(deep, "sheet.bmp"))
    done = windows(wdl_args(out, windows_path(os.path.join(deep, "sheet.txt"))), directory)
    check(f"a path of {len(out)} characters is written",
          len(out) > 260 and done.returncode == 0 and is_sheet(os.path.join(deep, "sheet.bmp")) and
          sorted(os.listdir(deep)) == ["sheet.bmp", "sheet.txt"],
          f"status {done.returncode}, {os.listdir(deep)}, {done.stderr!r}")


# Settings files as other programs write them: UTF-16 with a byte order mark (Notepad's
# "Unicode", the system's profile functions), CR line ends, the ANSI code page (an older
# program's; its palette's name holds "\u00fc"). Each loads its palette and colours.
def utf16(text, order):
    return ({"le": b"\xff\xfe", "be": b"\xfe\xff"}[order] +
            text.encode("utf-16-le" if order == "le" else "utf-16-be"))


with tempfile.TemporaryDirectory(prefix="lk-settings-") as root:
    directory = fresh(root, "run")
    shutil.copy(PALETTE, os.path.join(directory, "D\u00fcr.raw"))
    keys = ["[RESOURCES]", "PALETTEFILE=D\u00fcr.raw", "FGCOLOR=15", "FACENAME=DejaVu Sans",
            "HEIGHT=-16", "GENWDL=0"]
    files = {
        "UTF-16 LE": utf16("\r\n".join(keys) + "\r\n", "le"),
        "UTF-16 BE": utf16("\r\n".join(keys) + "\r\n", "be"),
        "CR line ends": ("\r".join(keys) + "\r").encode(),
        "the ANSI code page": ("\r\n".join(keys) + "\r\n").encode("cp1252"),
    }
    for what, data in files.items():
        with open(os.path.join(directory, "Letterkiln.ini"), "wb") as f:
            f.write(data)
        done = windows([], directory)
        sheet = os.path.join(directory, "DejaVu12.bmp")
        # The characters are drawn in index 15, which only the file's FGCOLOR gives.
        check(f"a settings file in {what} loads its palette and colours",
              done.returncode == 0 and is_sheet(sheet) and b"\x0f" in open(sheet, "rb").read()[1078:],
              f"status {done.returncode}, {done.stderr!r}")
        if os.path.exists(sheet):
            os.remove(sheet)


# A family name longer than 31 bytes of UTF-8 (GDI holds 31 UTF-16 units): a copy of DejaVu
# Sans renamed to twelve CJK characters, 36 bytes, is chosen by the name --list-fonts
# prints, on the command line and from a settings file. Its own fontconfig file adds the
# font for this run alone, in a prefix of its own, so no other test sees it.
def renamed_font(source, target, family):
    """The font file at source with a name table of its own: family as the family name."""
    data = bytearray(open(source, "rb").read())
    names = [(1, family), (2, "Book"), (4, family), (6, "LetterkilnTestFace"), (16, family)]
    table = struct.pack(">HHH", 0, len(names), 6 + 12 * len(names))
    offset = 0
    for name_id, text in names:
        length = len(text.encode("utf-16-be"))
        table += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, length, offset)
        offset += length
    table += b"".join(text.encode("utf-16-be") for _, text in names)
    data += b"\0" * (-len(data) % 4)
    start = len(data)
    padded = table + b"\0" * (-len(table) % 4)
    checksum = sum(struct.unpack(f">{len(padded) // 4}I", padded)) & 0xFFFFFFFF
    for i in range(struct.unpack_from(">H", data, 4)[0]):
        if data[12 + 16 * i:16 + 16 * i] == b"name":
            struct.pack_into(">III", data, 16 + 16 * i, checksum, start, len(table))
    open(target, "wb").write(data + padded)


dejavu = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans:style=Book"],
                        stdout=subprocess.PIPE, text=True).stdout
with tempfile.TemporaryDirectory(prefix="lk-longface-") as root:
    family = "\u5b57\u4f53\u6d4b\u8bd5" * 3
    fonts = os.path.join(root, "fonts")
    os.makedirs(fonts)
    renamed_font(dejavu, os.path.join(fonts, "face.ttf"), family)
    conf = os.path.join(root, "fonts.conf")
    with open(conf, "w") as f:
        f.write(f'<?xml version="1.0"?><fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf'
                f'</include><dir>{fonts}</dir><cachedir>{root}/cache</cachedir></fontconfig>')
    env = dict(os.environ, FONTCONFIG_FILE=conf)
    directory = fresh(root, "run")

    def run(args):
        return subprocess.run([WINE_RUN, PREFIX + "-fonts", WINDOWS_CLI] + args, cwd=directory,
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=180)

    listed = run(["--list-fonts"]).stdout.decode("utf-8", "replace").splitlines()
    done = run(sheet_args("s.bmp")[:1] + [family] + sheet_args("s.bmp")[2:])
    check("a family of 36 bytes that --list-fonts prints is chosen by that name",
          family in listed and done.returncode == 0 and b"no font named" not in done.stderr and
          is_sheet(os.path.join(directory, "s.bmp")),
          f"listed {family in listed}, status {done.returncode}, {done.stderr!r}")
    with open(os.path.join(directory, "Letterkiln.ini"), "w", encoding="utf-8") as f:
        f.write(f"[RESOURCES]\nPALETTEFILE=pal.raw\nFACENAME={family}\nHEIGHT=-16\nGENWDL=0\n")
    done = run([])
    check("a settings file's family of 36 bytes is the font drawn",
          done.returncode == 0 and b"no font named" not in done.stderr,
          f"status {done.returncode}, {done.stderr!r}")

sys.exit(1 if failures else 0)
