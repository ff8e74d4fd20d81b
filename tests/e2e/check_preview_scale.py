#!/usr/bin/python3
"""Compares the preview control of two screenshots of the main window, one taken at scale
factor 1 and one at scale factor 2: the second must show every pixel of the first as a
sharp 2 x 2 block of the same colour, nothing blended, nothing shifted.

The preview is found by its background colour: the largest 4-connected region of exactly
that colour (the preview's client area; glyphs are islands inside it).

usage: check_preview_scale.py SHOT_1X SHOT_2X R,G,B(background) R,G,B(characters)
       check_preview_scale.py --ready SHOT R,G,B(background) R,G,B(characters)
         (status 0 once SHOT shows the painted preview)
"""
import sys

from PIL import Image, ImageChops


def rgb(text):
    return tuple(int(v) for v in text.split(","))


def largest_region(img, colour):
    """The bounding box (left, top, right, bottom; right and bottom excluded) of the
    largest 4-connected region of pixels of exactly colour."""
    w, h = img.size
    bands = [band.point(lambda v, want=want: 255 if v == want else 0)
             for band, want in zip(img.convert("RGB").split(), colour)]
    mask = ImageChops.logical_and(ImageChops.logical_and(bands[0].convert("1"),
                                                         bands[1].convert("1")),
                                  bands[2].convert("1"))
    # 1 marks a pixel of the colour not yet visited, 2 one visited.
    inside = bytearray(mask.convert("L").tobytes().replace(b"\xff", b"\x01"))
    best = (0, None)
    for start in range(w * h):
        if inside[start] != 1:
            continue
        inside[start] = 2
        stack = [start]
        count = 0
        left, top, right, bottom = w, h, -1, -1
        while stack:
            i = stack.pop()
            count += 1
            x, y = i % w, i // w
            left, right = min(left, x), max(right, x)
            top, bottom = min(top, y), max(bottom, y)
            for n in ((i - 1) if x > 0 else -1, (i + 1) if x < w - 1 else -1,
                      i - w, i + w):
                if 0 <= n < w * h and inside[n] == 1:
                    inside[n] = 2
                    stack.append(n)
        if count > best[0]:
            best = (count, (left, top, right + 1, bottom + 1))
    return best[1]


def ready(shot, background, characters):
    """True when the picture holds the preview, painted: the background region with
    character pixels in it."""
    img = Image.open(shot).convert("RGB")
    box = largest_region(img, background)
    if not box:
        return False
    return characters in set(img.crop(box).getdata())


def main():
    if sys.argv[1] == "--ready":
        sys.exit(0 if ready(sys.argv[2], rgb(sys.argv[3]), rgb(sys.argv[4])) else 1)
    shot1, shot2 = Image.open(sys.argv[1]).convert("RGB"), Image.open(sys.argv[2]).convert("RGB")
    background, characters = rgb(sys.argv[3]), rgb(sys.argv[4])
    box1, box2 = largest_region(shot1, background), largest_region(shot2, background)
    if not box1 or not box2:
        sys.exit(f"FAIL: no preview of background {background} found ({box1}, {box2})")
    w1, h1 = box1[2] - box1[0], box1[3] - box1[1]
    w2, h2 = box2[2] - box2[0], box2[3] - box2[1]
    if (w2, h2) != (2 * w1, 2 * h1):
        sys.exit(f"FAIL: the preview is {w1}x{h1} at scale 1 and {w2}x{h2} at scale 2")
    p1, p2 = shot1.load(), shot2.load()
    ink = 0
    bad = []
    for y in range(h1):
        for x in range(w1):
            want = p1[box1[0] + x, box1[1] + y]
            ink += want == characters
            bx, by = box2[0] + 2 * x, box2[1] + 2 * y
            block = [p2[bx + dx, by + dy] for dy in (0, 1) for dx in (0, 1)]
            if any(c != want for c in block):
                bad.append((x, y, want, block))
    if ink == 0:
        sys.exit(f"FAIL: the preview at {box1} shows no character pixel {characters}")
    if bad:
        x, y, want, block = bad[0]
        sys.exit(f"FAIL: {len(bad)} of {w1 * h1} preview pixels are not a sharp 2 x 2 block; "
                 f"first at ({x}, {y}): {want} shown as {block}")
    print(f"PASS: preview {w1}x{h1} at {box1[:2]} shown as {w2}x{h2} at {box2[:2]}, "
          f"every pixel a 2 x 2 block ({ink} character pixels)")


if __name__ == "__main__":
    main()
