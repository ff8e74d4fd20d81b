#!/usr/bin/env python3
"""Writes letterkiln.raw: 256 red, green, blue triples (768 bytes), the demo palette.

  0-15    the sixteen classic text-mode colours (0 black, 4 red, 8 dark grey, 15 white),
          so that the first indexes, and the defaults 0-3, are distinct and useful
  16-31   a grey ramp from black to white
  32-247  a 6 x 6 x 6 colour cube (red slowest), levels 0, 51, 102, 153, 204, 255
  248-255 a red, green, blue, yellow, magenta, cyan, orange and pink accent

Run it from any directory: python3 res/palettes/make_palette.py
"""
import os

CLASSIC = [
    (0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170),
    (170, 0, 0), (170, 0, 170), (170, 85, 0), (170, 170, 170),
    (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255),
    (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255),
]
GREYS = [(v, v, v) for v in (round(i * 255 / 15) for i in range(16))]
LEVELS = (0, 51, 102, 153, 204, 255)
CUBE = [(r, g, b) for r in LEVELS for g in LEVELS for b in LEVELS]
ACCENTS = [
    (224, 32, 32), (32, 192, 64), (48, 96, 240), (240, 208, 32),
    (200, 48, 200), (32, 200, 208), (240, 128, 16), (240, 144, 176),
]

def main():
    entries = CLASSIC + GREYS + CUBE + ACCENTS
    assert len(entries) == 256
    data = bytes(channel for entry in entries for channel in entry)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "letterkiln.raw")
    with open(path, "wb") as f:
        f.write(data)

if __name__ == "__main__":
    main()
