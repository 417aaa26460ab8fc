#!/usr/bin/env python3
"""Checks that each PNG shows something: not one flat colour, with enough spread of brightness
and enough distinct colours that a blank or cleared frame fails. Standard library only.
Usage: png-has-content.py FILE.png...   Exit 0 when every file passes."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("only 8-bit RGB or RGBA is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1: row[i] = (row[i] + left) & 255
            elif kind == 2: row[i] = (row[i] + up) & 255
            elif kind == 3: row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


def check(path):
    width, height, channels, rows = read_png(path)
    colours, total, total_sq, count = set(), 0.0, 0.0, 0
    for row in rows[::4]:
        for x in range(0, width * channels, channels * 4):
            r, g, b = row[x], row[x + 1], row[x + 2]
            colours.add((r >> 3, g >> 3, b >> 3))
            luma = 0.299 * r + 0.587 * g + 0.114 * b
            total += luma
            total_sq += luma * luma
            count += 1
    mean = total / count
    deviation = max(total_sq / count - mean * mean, 0) ** 0.5
    ok = len(colours) >= 8 and deviation >= 4
    print(f"{'ok  ' if ok else 'FLAT'} {path}: {width}x{height}, {len(colours)} colours, "
          f"brightness {mean:.0f} +- {deviation:.1f}")
    return ok


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    results = []
    for path in sys.argv[1:]:
        try:
            results.append(check(path))
        except (OSError, ValueError, zlib.error) as error:
            print(f"BAD  {path}: {error}")
            results.append(False)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
