#!/usr/bin/env python3
"""letterkiln-cli.exe under Wine where files go wrong, as the Linux build's tests take
letterkiln-cli there: a read-only output, a missing folder, a full folder, an output that
names an input, a run ended by Ctrl+C or killed while it writes. Each run ends as on
Linux (the same status), keeps the earlier file and leaves no temporary beside it.

    hostile_cli.py WINE_RUN PREFIX WINDOWS_CLI LINUX_CLI SOURCE_DIR
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

WINE_RUN, PREFIX, WINDOWS_CLI, LINUX_CLI, SOURCE_DIR = sys.argv[1:6]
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

sys.exit(1 if failures else 0)
