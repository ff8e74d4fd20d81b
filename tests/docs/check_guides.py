#!/usr/bin/python3
"""Renders both systems' user's guides from docs/guide.md and checks them as a reader
would meet them.

  check_guides.py SOURCE_DIR WORK_DIR

- Every list item of the source (a line "- ...", "* ..." or "1. ..." outside code
  blocks) is a list item of the page: Python-Markdown runs a list into the paragraph
  before it unless a blank line comes first.
- Every picture the page shows lies beside it.
- Neither guide names the other system's paths, programs or pictures.
"""
import html
import os
import re
import subprocess
import sys

LIST_ITEM = re.compile(r"^\s*(?:[-*+]|\d+\.)\s+\S")

# What a guide of one system must not name: the other system's.
FOREIGN = {
    "linux": [
        (r"[A-Za-z]:\\", "a Windows drive path"),
        (r"%[A-Z]+%", "a Windows environment variable"),
        (r"\.exe\b", "a Windows program"),
        (r"\.\\|\w\\\w", "a path with backslashes"),
        (r'src="windows-', "a Windows picture"),
        (r"Start menu|command prompt", "Windows' own parts"),
    ],
    "windows": [
        (r"/usr\b|/share/|share/doc|~/|\./", "a Linux path"),
        (r"\bX11\b|Wayland|xdg-open|\bapt\b|\.deb\b|bash", "Linux's own parts"),
        (r"\bbuild/|make build|cmake|scripts/|\.md\b|res/palettes", "a build tree"),
        (r'src="(?!windows-)', "a Linux picture"),
        (r"Letterkiln\.ini`? in its working directory|\./Letterkiln", "the Linux settings file"),
    ],
}


def source_items(text):
    items = []
    fenced = False
    for line in text.split("\n"):
        if line.startswith("```"):
            fenced = not fenced
            continue
        if not fenced and LIST_ITEM.match(line):
            items.append(line.strip())
    return items


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    source_dir, work = argv[1], argv[2]
    guide = os.path.join(source_dir, "docs", "guide.md")
    sys.path.insert(0, os.path.join(source_dir, "packaging"))
    from make_guide import select

    with open(guide, encoding="utf-8") as f:
        text = f.read()
    failures = []
    for system in ("linux", "windows"):
        out = os.path.join(work, system)
        subprocess.run(["/usr/bin/python3", os.path.join(source_dir, "packaging", "make_guide.py"),
                        "--system", system, guide, out], check=True)
        with open(os.path.join(out, "guide.html"), encoding="utf-8", newline="") as f:
            page = f.read()
        if system == "windows" and "\n" in page.replace("\r\n", ""):
            failures.append(f"{system}: the page's lines do not all end in CR LF")
        page = page.replace("\r\n", "\n")

        items = source_items(select(text, system, guide))
        listed = re.findall(r"<li>", page)
        if len(listed) != len(items):
            failures.append(f"{system}: {len(items)} list items in the source, "
                            f"{len(listed)} <li> in the page")
        for paragraph in re.findall(r"<p>(.*?)</p>", page, re.DOTALL):
            for line in paragraph.split("\n"):
                if LIST_ITEM.match(html.unescape(line)):
                    failures.append(f"{system}: a list item runs into a paragraph: {line[:60]}")

        for picture in set(re.findall(r'<img [^>]*src="([^"]+)"', page)):
            if not os.path.isfile(os.path.join(out, html.unescape(picture))):
                failures.append(f"{system}: the picture {picture} is not beside the page")
        if not re.search(r"<img ", page):
            failures.append(f"{system}: the page shows no picture")

        # The words the reader sees and the pictures' names.
        seen = html.unescape(re.sub(r"<(?!img )[^>]+>", "", page))
        for pattern, what in FOREIGN[system]:
            for found in re.finditer(pattern, seen):
                start = max(found.start() - 40, 0)
                context = seen[start:found.end() + 40].replace("\n", " ")
                failures.append(f"{system}: names {what}: ...{context}...")

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main(sys.argv)
