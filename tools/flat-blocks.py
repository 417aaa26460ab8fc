#!/usr/bin/env python3
"""Measures how blocky a screenshot looks: the share of its 4x4 pixel blocks that are one flat
colour: every channel of all 16 pixels within TOLERANCE (default 0, the same colour) of each
other. A picture enlarged without filtering, or a surface without texture, counts as flat; with
--tolerance 2 a gradient of a level or two a pixel counts as flat too. Standard library only.
Usage: flat-blocks.py [--tolerance N] FILE.png...   Prints "PERCENT FILE" a line."""
import importlib.util
import os
import struct
import sys
import zlib

BLOCK = 4


def general_reader():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "png-has-content.py")
    found = importlib.util.spec_from_file_location("png_has_content", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.read_png


def read_png(path):
    """The game's screenshots are written unfiltered, which is read here at a slice a row; any
    other PNG goes through the byte-at-a-time reader of png-has-content.py."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    if any(raw[y * (stride + 1)] != 0 for y in range(height)):
        return general_reader()(path)
    rows = [raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)] for y in range(height)]
    return width, height, channels, rows


def flat_share(path, tolerance):
    width, height, channels, rows = read_png(path)
    flat = total = 0
    for top in range(0, height - BLOCK + 1, BLOCK):
        block_rows = rows[top:top + BLOCK]
        for left in range(0, width - BLOCK + 1, BLOCK):
            start, end = left * channels, (left + BLOCK) * channels
            is_flat = True
            for channel in range(3):
                values = [v for row in block_rows for v in row[start + channel:end:channels]]
                if max(values) - min(values) > tolerance:
                    is_flat = False
                    break
            flat += is_flat
            total += 1
    return 100.0 * flat / max(total, 1)


def main(argv):
    tolerance = 0
    if len(argv) >= 2 and argv[0] == "--tolerance":
        tolerance = int(argv[1])
        argv = argv[2:]
    if not argv:
        print(__doc__.strip().splitlines()[-1])
        return 2
    for path in argv:
        try:
            print(f"{flat_share(path, tolerance):5.1f} {path}")
        except (OSError, ValueError, zlib.error) as error:
            print(f"flat-blocks: {error}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
