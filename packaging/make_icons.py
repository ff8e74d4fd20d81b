#!/usr/bin/python3
"""Makes the application icon from the XPM artwork: the PNG files of the desktop's icon
theme, or a Windows .ico file holding every size.

  make_icons.py OUT_DIR NAME SIZE... -- ARTWORK.xpm...
  make_icons.py --ico OUT.ico SIZE... -- ARTWORK.xpm...

The first writes OUT_DIR/SIZExSIZE/NAME.png for every SIZE; the second one .ico file with
a picture of every SIZE (32-bit colour with its transparency mask, the sizes above 48 as
PNG, as Windows stores large icons). Each size is drawn from the largest
picture whose width divides it, scaled by that whole factor without smoothing (every source
pixel becomes a square of pixels), so the pixel art stays crisp: 48 comes from the 16-pixel
picture times three, 64 from the 32-pixel one times two. A size that no picture divides is
an error rather than a blurred or unevenly stretched icon.
"""
import io
import os
import struct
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


def scaled(pictures, size):
    """The picture of SIZE pixels, from the largest square picture whose width divides it."""
    fitting = [p for p in pictures if p.width == p.height and size % p.width == 0]
    if not fitting:
        sys.exit(f"make_icons.py: no square picture divides {size} pixels")
    return max(fitting, key=lambda p: p.width).resize((size, size), Image.NEAREST)


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


def dib_bytes(image):
    """An icon picture as Windows stores it: a BITMAPINFOHEADER of twice the height, the
    32-bit BGRA rows bottom up, then the 1-bit mask (set where transparent), each row
    padded to 4 bytes."""
    width, height = image.size
    pixels = image.load()
    colour = bytearray()
    mask = bytearray()
    mask_row_bytes = (width + 31) // 32 * 4
    for y in reversed(range(height)):
        row_mask = bytearray(mask_row_bytes)
        for x in range(width):
            r, g, b, a = pixels[x, y]
            colour += bytes((b, g, r, a))
            if a == 0:
                row_mask[x // 8] |= 0x80 >> (x % 8)
        mask += row_mask
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def ico_bytes(images):
    """An .ico file of the pictures, one entry each (a width of 256 is written as 0)."""
    data = [png_bytes(i) if i.width > 48 else dib_bytes(i) for i in images]
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for image, blob in zip(images, data):
        out += struct.pack("<BBBBHHII", image.width % 256, image.height % 256, 0, 0, 1, 32,
                           len(blob), offset)
        offset += len(blob)
    return out + b"".join(data)


def main(argv):
    if "--" not in argv or len(argv) < 4:
        sys.exit(__doc__)
    split = argv.index("--")
    sizes = [int(s) for s in argv[3:split]]
    pictures = [parse_xpm(p) for p in argv[split + 1:]]
    if argv[1] == "--ico":
        ico = ico_bytes([scaled(pictures, size) for size in sizes])
        with open(argv[2], "wb") as f:
            f.write(ico)
        return
    out_dir, name = argv[1], argv[2]
    for size in sizes:
        folder = os.path.join(out_dir, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        scaled(pictures, size).save(os.path.join(folder, f"{name}.png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv)
