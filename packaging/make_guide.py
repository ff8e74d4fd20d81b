#!/usr/bin/python3
"""Writes one system's user's guide as one HTML page, with its pictures.

  make_guide.py --system linux|windows GUIDE.md OUT_DIR

The guide is one source for both systems. A block that belongs to one system alone lies
between a line "<!-- linux -->" (or "<!-- windows -->") and a line "<!-- end -->"; the
other system's blocks are left out and the marker lines dropped. The page goes to
OUT_DIR/guide.html (CR LF line ends for Windows), and every picture it shows is copied
beside it, so that it opens from the installed folder, where Help opens it. A picture
the guide names but that is missing, or a block left open, is an error, not a broken page.
"""
import argparse
import html
import os
import re
import shutil
import sys

SYSTEMS = ("linux", "windows")
OPEN = re.compile(r"^<!-- (%s) -->$" % "|".join(SYSTEMS))
CLOSE = "<!-- end -->"

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: {font}; max-width: 50em; margin: 2em auto; padding: 0 1em;
       line-height: 1.45; }}
code, pre {{ font-family: {mono}; }}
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

FONTS = {
    "linux": ('"DejaVu Sans", sans-serif', '"DejaVu Sans Mono", monospace'),
    "windows": ('"Segoe UI", sans-serif', "Consolas, monospace"),
}


def select(text, system, source):
    """The lines of text that belong to system, without the marker lines."""
    kept = []
    block = None
    for number, line in enumerate(text.split("\n"), 1):
        opened = OPEN.match(line.strip())
        if opened:
            if block:
                sys.exit(f"{source}:{number}: a block opens inside the {block} block")
            block = opened.group(1)
            continue
        if line.strip() == CLOSE:
            if not block:
                sys.exit(f"{source}:{number}: {CLOSE} without a block to end")
            block = None
            continue
        if block in (None, system):
            kept.append(line)
    if block:
        sys.exit(f"{source}: the {block} block is never ended")
    return "\n".join(kept)


def main(argv):
    # Only rendering needs Python-Markdown; select() is of use without it.
    import markdown

    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--system", choices=SYSTEMS, required=True)
    parser.add_argument("source")
    parser.add_argument("out_dir")
    args = parser.parse_args(argv[1:])
    with open(args.source, encoding="utf-8") as f:
        text = select(f.read(), args.system, args.source)
    heading = re.search(r"^# (.+)$", text, re.MULTILINE)
    title = heading.group(1) if heading else "Letterkiln"
    body = markdown.markdown(text, extensions=["tables", "fenced_code"], output_format="html")
    os.makedirs(args.out_dir, exist_ok=True)
    folder = os.path.dirname(os.path.abspath(args.source))
    for picture in sorted(set(re.findall(r'<img [^>]*src="([^"]+)"', body))):
        if re.match(r"^[a-z]+:", picture) or "/" in picture or "\\" in picture:
            sys.exit(f"make_guide.py: {picture}: the guide's pictures lie beside it")
        path = os.path.join(folder, html.unescape(picture))
        if not os.path.isfile(path):
            sys.exit(f"make_guide.py: {path}: the guide shows this picture, which is missing")
        shutil.copyfile(path, os.path.join(args.out_dir, os.path.basename(path)))
    newline = "\r\n" if args.system == "windows" else "\n"
    font, mono = FONTS[args.system]
    with open(os.path.join(args.out_dir, "guide.html"), "w", encoding="utf-8",
              newline=newline) as f:
        f.write(PAGE.format(title=html.escape(title), body=body, font=font, mono=mono))


if __name__ == "__main__":
    main(sys.argv)
