#!/usr/bin/env python3
"""Checks that includes run one way through the layers of the source tree.

base <- gdi, palette <- sheet <- settings (the core) <- ui (the framework)
<- res, picker, viewer <- app (the program); the command line sits on the core.
A folder may include itself and the folders below it, nothing else; the core includes
no Qt header. Prints every include that breaks the rule and exits 1 when there is one.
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
NO_QT = {"src/base", "src/gdi", "src/palette", "src/sheet", "src/settings", "tools/cli"}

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
                    if folder in NO_QT and re.match(r"Q[A-Za-z]", name):
                        faults.append(f"{where}  (the core includes no Qt)")
                    continue
                if "/" not in name:
                    continue  # a header beside the file
                top = name.split("/", 1)[0]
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
