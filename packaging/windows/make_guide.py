#!/usr/bin/python3
"""Writes the user's guide as one HTML page for the Windows package, with its pictures.

  make_guide.py GUIDE.md OUT_DIR

writes OUT_DIR/guide.html and copies beside it every picture the guide shows, so that the
page opens from the installed folder (Help opens it, as it opens guide.md on Linux). A
picture the guide names but that is missing is an error, not a broken page.
"""
import html
import os
import re
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: "Segoe UI", sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em;
       line-height: 1.45; }}
code, pre {{ font-family: Consolas, monospace; }}
pre {{ background: #f4f4f4; padding: 0.6em; overflow-x: auto; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }}
img {{ max-width: 100%; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    source, out_dir = argv[1], argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    heading = re.search(r"^# (.+)$", text, re.MULTILINE)
    title = heading.group(1) if heading else "Letterkiln"
    body = markdown.markdown(text, extensions=["tables", "fenced_code"], output_format="html")
    os.makedirs(out_dir, exist_ok=True)
    folder = os.path.dirname(os.path.abspath(source))
    for picture in sorted(set(re.findall(r'<img [^>]*src="([^"]+)"', body))):
        if re.match(r"^[a-z]+:", picture) or "/" in picture or "\\" in picture:
            sys.exit(f"make_guide.py: {picture}: the guide's pictures lie beside it")
        path = os.path.join(folder, html.unescape(picture))
        if not os.path.isfile(path):
            sys.exit(f"make_guide.py: {path}: the guide shows this picture, which is missing")
        shutil.copyfile(path, os.path.join(out_dir, os.path.basename(path)))
    with open(os.path.join(out_dir, "guide.html"), "w", encoding="utf-8", newline="\r\n") as f:
        f.write(PAGE.format(title=html.escape(title), body=body))


if __name__ == "__main__":
    main(sys.argv)
