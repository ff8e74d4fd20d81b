#!/usr/bin/python3
"""Makes the application icon's PNG files for the desktop's icon theme from the XPM artwork.

  make_icons.py OUT_DIR NAME SIZE... -- ARTWORK.xpm...

writes OUT_DIR/SIZExSIZE/NAME.png for every SIZE. Each size is drawn from the largest
picture whose width divides it, scaled by that whole factor without smoothing (every source
pixel becomes a square of pixels), so the pixel art stays crisp: 48 comes from the 16-pixel
picture times three, 64 from the 32-pixel one times two. A size that no picture divides is
an error rather than a blurred or unevenly stretched icon.
"""
import os
import sys

from PIL import Image


def parse_xpm(path):
    """Reads an XPM picture with one-character (or wider) colour keys into an RGBA image."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    strings = []
    rest = text
    while True:
        start = rest.find('"')
        if start < 0:
            break
        end = rest.find('"', start + 1)
        if end < 0:
            raise ValueError(f"{path}: unterminated string")
        strings.append(rest[start + 1:end])
        rest = rest[end + 1:]
    if not strings:
        raise ValueError(f"{path}: no XPM values")
    width, height, ncolors, cpp = (int(v) for v in strings[0].split()[:4])
    if len(strings) < 1 + ncolors + height:
        raise ValueError(f"{path}: {len(strings)} strings, expected {1 + ncolors + height}")
    colors = {}
    for line in strings[1:1 + ncolors]:
        key, colour_def = line[:cpp], line[cpp:].split()
        if "c" not in colour_def or colour_def.index("c") + 1 >= len(colour_def):
            raise ValueError(f"{path}: colour {key!r} has no 'c' value")
        value = colour_def[colour_def.index("c") + 1]
        if value.lower() == "none":
            colors[key] = (0, 0, 0, 0)
        elif value.startswith("#") and len(value) == 7:
            colors[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            raise ValueError(f"{path}: colour {value!r} is not #RRGGBB or None")
    image = Image.new("RGBA", (width, height))
    for y, row in enumerate(strings[1 + ncolors:1 + ncolors + height]):
        if len(row) != width * cpp:
            raise ValueError(f"{path}: row {y} is {len(row)} characters, expected {width * cpp}")
        for x in range(width):
            key = row[x * cpp:(x + 1) * cpp]
            if key not in colors:
                raise ValueError(f"{path}: row {y} uses the undefined colour {key!r}")
            image.putpixel((x, y), colors[key])
    return image


def main(argv):
    if "--" not in argv or len(argv) < 4:
        sys.exit(__doc__)
    split = argv.index("--")
    out_dir, name, sizes = argv[1], argv[2], [int(s) for s in argv[3:split]]
    pictures = sorted((parse_xpm(p) for p in argv[split + 1:]), key=lambda i: i.width)
    for size in sizes:
        fitting = [p for p in pictures if p.width == p.height and size % p.width == 0]
        if not fitting:
            sys.exit(f"make_icons.py: no square picture divides {size} pixels")
        icon = fitting[-1].resize((size, size), Image.NEAREST)
        folder = os.path.join(out_dir, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        icon.save(os.path.join(folder, f"{name}.png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv)
