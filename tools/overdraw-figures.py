#!/usr/bin/env python3
"""Reads a screenshot of the overdraw view (`--overdraw`, F4) and prints how many fragments were
drawn per pixel: the mean and the share of pixels at each count. The view adds 1/32 to the blue
channel per fragment, so the count is read from blue up to 31. Standard library only.
Usage: overdraw-figures.py FILE.png..."""
import collections
import os
import runpy
import sys

read_png = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "png-has-content.py"))[
    "read_png"]


def figures(path):
    width, height, channels, rows = read_png(path)
    counts = collections.Counter()
    for row in rows:
        for x in range(2, width * channels, channels):
            counts[min(round(row[x] * 32 / 255), 31)] += 1
    pixels = width * height
    mean = sum(n * c for n, c in counts.items()) / pixels
    shares = "  ".join(f"{n}: {100 * c / pixels:.1f} %" for n, c in sorted(counts.items()) if c * 1000 >= pixels)
    print(f"{path}: {mean:.2f} fragments per pixel; pixels by count (over 0.1 %): {shares}")


for name in sys.argv[1:]:
    figures(name)
