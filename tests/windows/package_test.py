#!/usr/bin/python3
"""Checks the Windows package as a user meets it, under Wine.

  package_test.py BUILD_DIR SOURCE_DIR VERSION HAS_PROGRAM INSTALLER ZIP

The zip: its listing is the package's files, in one folder; the palette is the shipped
one; the Windows guide's pictures lie beside it; the licence and the third-party notices
are the source tree's, with CR LF line ends; both programs carry the version resource and
the icon at 16, 32, 48 and 256 pixels. The installer, in a fresh Wine prefix of its own,
once per machine and once per user: the silent install (/S) puts the files, the
Start-menu entries and the "Apps and features" entry in place; the installed
letterkiln-cli.exe prints its version and makes a sheet with the shipped palette named
by its bare file name; the installed program opens its window; the silent uninstall
leaves no file and no registry key of the program behind. Run it under an X server
(xvfb-run).
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

failures = []


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    failures.append(message)


def run(command, env=None, check=True, timeout=300, cwd=None):
    result = subprocess.run(command, env=env, cwd=cwd, capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        fail(f"{' '.join(command)} exited with {result.returncode}: "
             f"{result.stderr.decode(errors='replace')}")
    return result


def version_strings(blob):
    """The string values of a VS_VERSIONINFO resource. Each block is wLength, wValueLength,
    wType, a zero-ended UTF-16 key, padding to four bytes, the value (text when wType is 1,
    wValueLength counting its characters), padding, and its children."""
    values = {}

    def block(offset, depth):
        length, value_length, kind = struct.unpack_from("<HHH", blob, offset)
        end = offset + length
        key_end = offset + 6
        while blob[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = blob[offset + 6:key_end].decode("utf-16-le")
        position = (key_end + 2 + 3) & ~3
        if kind == 1 and depth == 3:
            text = blob[position:position + 2 * value_length].decode("utf-16-le")
            values[key] = text.rstrip("\0")
        position += 2 * value_length if kind == 1 else value_length
        position = (position + 3) & ~3
        while position < end:
            position = (block(position, depth + 1) + 3) & ~3
        return end

    block(0, 0)
    return values


def check_resources(exe, name, version, scratch):
    """The version resource and the icon sizes of one program."""
    dump = run(["x86_64-w64-mingw32-objdump", "-p", exe]).stdout.decode(errors="replace")
    # The resource directory's first level names the types: 3 icon, 14 icon group, 16 version.
    types = set(re.findall(r"^\S+   Entry: ID: 0x0*([0-9a-f]+),", dump, re.MULTILINE))
    for number, what in (("3", "icon"), ("e", "icon group"), ("10", "version")):
        if number not in types:
            fail(f"{name}: objdump -p shows no {what} resource (types {sorted(types)})")
    icon = os.path.join(scratch, name + ".ico")
    with open(icon, "wb") as f:
        f.write(run(["wrestool", "-x", "--type=14", exe]).stdout)
    listing = run(["icotool", "-l", icon]).stdout.decode()
    sizes = sorted(int(w) for w in re.findall(r"--width=(\d+)", listing))
    if sizes != [16, 32, 48, 256]:
        fail(f"{name}: the icon's sizes are {sizes}, not 16, 32, 48 and 256")
    if "--bit-depth=32" not in listing or re.search(r"--bit-depth=(?!32)", listing):
        fail(f"{name}: not every icon picture is 32-bit: {listing}")
    strings = version_strings(run(["wrestool", "-x", "--raw", "--type=16", exe]).stdout)
    expected = {"ProductName": "Letterkiln", "ProductVersion": version, "FileVersion": version,
                "OriginalFilename": name}
    for key, value in expected.items():
        if strings.get(key) != value:
            fail(f"{name}: version resource {key} is {strings.get(key)!r}, not {value!r}")
    if not strings.get("FileDescription", "").startswith("Letterkiln"):
        fail(f"{name}: version resource FileDescription is {strings.get('FileDescription')!r}")


def check_zip(zip_path, source, version, programs, scratch):
    folder = f"letterkiln-{version}-win64/"
    with zipfile.ZipFile(zip_path) as z:
        names = {n for n in z.namelist() if not n.endswith("/")}
        sys.path.insert(0, os.path.join(source, "packaging"))
        from make_guide import select
        guide = os.path.join(source, "docs", "guide.md")
        with open(guide, encoding="utf-8") as f:
            shown = select(f.read(), "windows", guide)
        pictures = set(re.findall(r"!\[[^]]*\]\(([^)]+)\)", shown))
        if not pictures or any(not p.startswith("windows-") for p in pictures):
            fail(f"the Windows guide shows {sorted(pictures)}, not Windows pictures only")
        expected = {folder + p for p in programs} | {
            folder + "LICENSE.txt", folder + "THIRD-PARTY-NOTICES.txt",
            folder + "palettes/letterkiln.raw",
            folder + "doc/guide.html"} | {folder + "doc/" + p for p in pictures}
        for name in sorted(expected - names):
            fail(f"the zip lacks {name}")
        for name in sorted(names - expected):
            fail(f"the zip holds {name}, which the package does not ship")
        with open(os.path.join(source, "res", "palettes", "letterkiln.raw"), "rb") as f:
            if z.read(folder + "palettes/letterkiln.raw") != f.read():
                fail("the zip's palette differs from res/palettes/letterkiln.raw")
        for text, ours in (("LICENSE.txt", "LICENSE"),
                           ("THIRD-PARTY-NOTICES.txt", "THIRD-PARTY-NOTICES")):
            with open(os.path.join(source, ours), "rb") as f:
                if z.read(folder + text) != f.read().replace(b"\n", b"\r\n"):
                    fail(f"the zip's {text} is not {ours} with CR LF line ends")
        page = z.read(folder + "doc/guide.html").decode("utf-8")
        for picture in pictures:
            if f'src="{picture}"' not in page:
                fail(f"doc/guide.html does not show {picture}")
        for program in programs:
            exe = os.path.join(scratch, program)
            with open(exe, "wb") as f:
                f.write(z.read(folder + program))
            check_resources(exe, program, version, scratch)


class Prefix:
    """A Wine prefix of the test's own, so that what the package leaves shows."""

    def __init__(self, path, source):
        self.path = path
        self.env = dict(os.environ, WINEPREFIX=path, WINEARCH="win64", WINEDEBUG="-all",
                        # No Mono or Gecko prompts; no menu entries on the host.
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        shutil.rmtree(path, ignore_errors=True)
        made = run([os.path.join(source, "scripts", "wine-prefix"), path], check=False)
        if made.returncode != 0:
            sys.exit(f"scripts/wine-prefix could not make the prefix {path}: "
                     f"{made.stderr.decode(errors='replace')}")

    def wait(self):
        """Until every program of the prefix has ended (the uninstaller runs from a copy of
        itself that outlives the command) and the registry is written out."""
        run(["wineserver", "-w"], env=self.env, check=False)

    def wine(self, *args, check=True, cwd=None):
        return run(["wine", *args], env=self.env, check=check, cwd=cwd)

    def unix_path(self, windows_path):
        return run(["winepath", "-u", windows_path], env=self.env).stdout.decode().strip()

    def reg_query(self, key, check=False):
        return self.wine("reg", "query", key, check=check)

    def files(self):
        root = os.path.join(self.path, "drive_c")
        found = set()
        for folder, dirs, names in os.walk(root):
            for name in dirs + names:
                found.add(os.path.relpath(os.path.join(folder, name), root))
        return found

    def registry_mentions(self, word):
        lines = []
        for hive in ("system.reg", "user.reg", "userdef.reg"):
            path = os.path.join(self.path, hive)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines += [f"{hive}: {l.strip()}" for l in f if word in l.lower()]
        return lines


def window_appears(title, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"],
                               capture_output=True)
        if found.returncode == 0 and found.stdout.strip():
            return True
        time.sleep(0.5)
    return False


def reg_values(output):
    values = {}
    for line in output.decode(errors="replace").splitlines():
        match = re.match(r"\s+(\S+)\s+(REG_\w+)\s+(.*)$", line)
        if match:
            values[match.group(1)] = (match.group(2), match.group(3).strip())
    return values


def check_install_cycle(prefix, mode, installer, version, has_program, scratch):
    root = "HKLM" if mode == "AllUsers" else "HKCU"
    key = rf"{root}\Software\Microsoft\Windows\CurrentVersion\Uninstall\Letterkiln"
    before = prefix.files()
    prefix.wine(installer, "/S", f"/{mode}")
    prefix.wait()

    values = reg_values(prefix.reg_query(key, check=True).stdout)
    location = values.get("InstallLocation", ("", ""))[1]
    if not location:
        fail(f"{mode}: {key} has no InstallLocation")
        return
    expected_folder = r"C:\Program Files\Letterkiln" if mode == "AllUsers" else None
    if expected_folder and location.lower() != expected_folder.lower():
        fail(f"{mode}: installed into {location}, not {expected_folder}")
    if mode == "CurrentUser" and not re.search(r"\\users\\[^\\]+\\", location, re.IGNORECASE):
        fail(f"{mode}: installed into {location}, outside the user's folder")
    main_program = "letterkiln.exe" if has_program else "letterkiln-cli.exe"
    wanted = {
        "DisplayName": ("REG_SZ", "Letterkiln"),
        "DisplayVersion": ("REG_SZ", version),
        "Publisher": ("REG_SZ", "the Letterkiln developers"),
        "DisplayIcon": ("REG_SZ", f"{location}\\{main_program},0"),
        "UninstallString": ("REG_SZ", f'"{location}\\uninstall.exe" /{mode}'),
        "QuietUninstallString": ("REG_SZ", f'"{location}\\uninstall.exe" /{mode} /S'),
        "NoModify": ("REG_DWORD", "0x1"),
        "NoRepair": ("REG_DWORD", "0x1"),
    }
    for name, value in wanted.items():
        if values.get(name) != value:
            fail(f"{mode}: {key} {name} is {values.get(name)}, not {value}")
    size = values.get("EstimatedSize", ("", "0"))
    if size[0] != "REG_DWORD" or int(size[1], 16) < 100:
        fail(f"{mode}: EstimatedSize is {size} (kilobytes of the installed files)")

    folder = prefix.unix_path(location)
    for name in ("letterkiln-cli.exe", "uninstall.exe", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt",
                 "palettes/letterkiln.raw", "doc/guide.html") + (
                     ("letterkiln.exe",) if has_program else ()):
        if not os.path.isfile(os.path.join(folder, name)):
            fail(f"{mode}: {location} lacks {name}")
    start_menu = (r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs" if mode == "AllUsers"
                  else None)
    shortcuts = ["Letterkiln User's Guide.lnk"] + (["Letterkiln.lnk"] if has_program else [])
    added = prefix.files() - before
    for shortcut in shortcuts:
        if not any(p.endswith(os.path.join("Start Menu", "Programs", shortcut)) for p in added):
            fail(f"{mode}: no Start-menu entry {shortcut}")
    if start_menu and has_program:
        link = os.path.join(prefix.unix_path(start_menu), "Letterkiln.lnk")
        with open(link, "rb") as f:
            data = f.read()
        if b"letterkiln.exe" not in data.lower() and \
                "letterkiln.exe".encode("utf-16-le") not in data.lower():
            fail(f"{mode}: Letterkiln.lnk does not start letterkiln.exe")
        # Started from the Start menu, the program keeps its settings in the user's folder.
        if b"%USERPROFILE%" not in data and "%USERPROFILE%".encode("utf-16-le") not in data:
            fail(f"{mode}: Letterkiln.lnk does not start in %USERPROFILE%")

    # The installed command line, started from a folder of its own.
    work = os.path.join(scratch, f"work-{mode}")
    os.makedirs(work, exist_ok=True)
    cli = f"{location}\\letterkiln-cli.exe"
    printed = prefix.wine(cli, "--version", cwd=work).stdout.decode(errors="replace")
    if printed.strip() != f"letterkiln-cli {version}":
        fail(f"{mode}: letterkiln-cli.exe --version printed {printed!r}")
    made = prefix.wine(cli, "--font", "DejaVu Sans", "--palette", "letterkiln.raw",
                       "--out", "sheet.bmp", "--wdl", "sheet.txt", check=False, cwd=work)
    sheet = os.path.join(work, "sheet.bmp")
    if made.returncode != 0 or not os.path.isfile(sheet):
        fail(f"{mode}: the installed letterkiln-cli.exe made no sheet with the shipped palette"
             f" ({made.returncode}): {made.stderr.decode(errors='replace')}")
    else:
        # The sheet's colour table is the shipped palette's (blue, green, red, 0 each).
        with open(sheet, "rb") as f:
            table = f.read(54 + 4 * 256)[54:]
        if table[4 * 4:4 * 5] != bytes.fromhex("0000aa00") or \
                table[4 * 15:4 * 16] != bytes.fromhex("ffffff00"):
            fail(f"{mode}: the sheet's colours are not the shipped palette's")

    if has_program:
        program = subprocess.Popen(["wine", f"{location}\\letterkiln.exe"], env=prefix.env,
                                   cwd=work, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        if not window_appears("Letterkiln", 60):
            fail(f"{mode}: the installed letterkiln.exe showed no window titled Letterkiln")
        run(["wineserver", "-k"], env=prefix.env, check=False)
        program.wait(timeout=60)
    else:
        print(f"{mode}: SKIPPED starting letterkiln.exe: this build has no window program")

    prefix.wine(f"{location}\\uninstall.exe", "/S", f"/{mode}")
    prefix.wait()
    if prefix.reg_query(key).returncode == 0:
        fail(f"{mode}: the uninstaller left {key}")
    left = sorted(p for p in prefix.files() - before)
    for path in left:
        if "letterkiln" in path.lower() or path.lower().startswith(
                os.path.relpath(folder, os.path.join(prefix.path, "drive_c")).lower()):
            shown = "C:\\" + path.replace(os.sep, "\\")
            fail(f"{mode}: the uninstaller left {shown}")
    for line in prefix.registry_mentions("letterkiln"):
        fail(f"{mode}: the registry still names the program: {line}")


def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__)
    build, source, version, has_program, installer, zip_path = argv[1:]
    has_program = has_program == "1"
    for path in (installer, zip_path):
        if not os.path.isfile(path):
            sys.exit(f"{path} is missing: make package-windows builds it")
    programs = ["letterkiln-cli.exe"] + (["letterkiln.exe"] if has_program else [])
    if not has_program:
        print("SKIPPED: this build has no letterkiln.exe; the package holds the command line")
    with tempfile.TemporaryDirectory() as scratch:
        check_zip(zip_path, source, version, programs, scratch)
        prefix = Prefix(os.path.join(build, "wine-prefix-package"), source)
        windows_installer = run(["winepath", "-w", os.path.abspath(installer)],
                                env=prefix.env).stdout.decode().strip()
        for mode in ("AllUsers", "CurrentUser"):
            check_install_cycle(prefix, mode, windows_installer, version, has_program, scratch)
        run(["wineserver", "-k"], env=prefix.env, check=False)
    if failures:
        sys.exit(f"{len(failures)} failure(s)")
    print("the Windows package is whole")


if __name__ == "__main__":
    main(sys.argv)
