#!/usr/bin/env python3
"""Checks that text shows: each pair is one frame drawn with the UI's text and without it, and they
must differ in enough pixels that the text is there to read. Standard library only.
Usage: text-shows.py WITH.png WITHOUT.png [WITH.png WITHOUT.png ...]   Exit 0 when every pair passes."""
import os
import runpy
import sys
import zlib

_read_png = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "png-has-content.py"))[
    "read_png"]

# Every scene with text has a title or a few labels, thousands of pixels; what moves between the two
# frames (traffic, a tween) changes a few hundred at most.
MIN_CHANGED_PIXELS = 1000
CHANNEL_STEP = 40


def changed_pixels(with_text, without_text):
    width, height, channels, rows = _read_png(with_text)
    other_width, other_height, other_channels, other_rows = _read_png(without_text)
    if (width, height) != (other_width, other_height):
        raise ValueError("the two frames differ in size")
    changed = 0
    for row, other in zip(rows, other_rows):
        for x in range(width):
            a, b = x * channels, x * other_channels
            if any(abs(row[a + c] - other[b + c]) > CHANNEL_STEP for c in range(3)):
                changed += 1
    return changed


def main():
    paths = sys.argv[1:]
    if not paths or len(paths) % 2:
        print(__doc__)
        return 2
    ok = True
    for with_text, without_text in zip(paths[::2], paths[1::2]):
        try:
            changed = changed_pixels(with_text, without_text)
        except (OSError, ValueError, zlib.error) as error:
            print(f"BAD  {with_text}: {error}")
            ok = False
            continue
        shows = changed >= MIN_CHANGED_PIXELS
        ok = ok and shows
        print(f"{'ok  ' if shows else 'NONE'} {with_text}: the text changes {changed} pixels")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
