#!/usr/bin/env python3
"""Checks that includes run one way through the layers of the source tree.

base <- gdi, palette <- sheet <- settings (the core) <- ui (the framework)
<- res, picker, viewer <- app (the program); the command line sits on the core.
A folder may include itself and the folders below it, nothing else. A toolkit belongs to
its back end of the framework: Qt headers only under src/ui/qt/, windows.h and the other
Win32 headers only under src/ui/win32/ and the platform implementation files of the core;
the framework's own headers and everything above them name neither. Prints every include
that breaks the rule and exits 1 when there is one.
"""

import pathlib
import re
import sys

CORE = {"base", "gdi", "palette", "sheet", "settings"}
FRAMEWORK = CORE | {"ui"}
PROGRAM = FRAMEWORK | {"res"}

# What each folder may include (besides system and library headers).
ALLOWED = {
    "src/base": {"base"},
    "src/gdi": {"base", "gdi"},
    "src/palette": {"base", "palette"},
    "src/sheet": {"base", "gdi", "palette", "sheet"},
    "src/settings": CORE,
    "src/ui": FRAMEWORK,
    "res": PROGRAM,
    "src/picker": PROGRAM | {"picker"},
    "src/viewer": PROGRAM | {"viewer"},
    "src/app": PROGRAM | {"picker", "viewer", "app"},
    "tools/cli": CORE,
}
# Where each toolkit may be included: its back end of the framework (and, for Qt, the
# tools and tests that look at the Qt widgets, which are outside the checked folders).
QT_HOME = "src/ui/qt"
WIN32_HOME = "src/ui/win32"
QT_HEADER = re.compile(r"Q[A-Za-z]")
WIN32_HEADER = re.compile(
    r"(windows|windowsx|winuser|wingdi|winbase|commctrl|commdlg|shellapi|shlobj|shobjidl|"
    r"objbase|uxtheme|dwmapi|winnls|shtypes|knownfolders)\.h$", re.IGNORECASE)
# The core's own files that implement its interfaces on Windows: one file per platform.
WIN32_CORE_FILE = re.compile(r"(Win32|Windows)[A-Za-z0-9]*\.(cpp|h)$")

CORE_FOLDERS = {"src/base", "src/gdi", "src/palette", "src/sheet", "src/settings", "tools/cli"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    for folder, allowed in ALLOWED.items():
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in {".h", ".cpp", ".xpm"}:
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                where = f"{path.relative_to(root)}:{number}: {line.strip()}"
                if kind == "<":
                    inside = path.relative_to(root).as_posix()
                    if QT_HEADER.match(name) and not inside.startswith(QT_HOME + "/"):
                        faults.append(f"{where}  (Qt belongs to {QT_HOME}/)")
                    if WIN32_HEADER.search(name) and not inside.startswith(WIN32_HOME + "/") \
                            and not (folder in CORE_FOLDERS and WIN32_CORE_FILE.search(path.name)):
                        faults.append(f"{where}  (Win32 headers belong to {WIN32_HOME}/)")
                    continue
                if "/" not in name:
                    continue  # a header beside the file
                top = name.split("/", 1)[0]
                if re.match(r"ui/(qt|win32)/", name) and not folder == "src/ui":
                    faults.append(f"{where}  (only the framework includes its back ends)")
                if top not in allowed:
                    faults.append(f"{where}  ({folder} may not include {top}/)")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layering")
        return 1
    print("layering: every include runs one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
