#!/usr/bin/env python3
"""tools/flat-blocks.py on small pictures made here: the share of flat 4x4 blocks at each tolerance,
the same for the game's unfiltered PNGs as for filtered ones, and a clear error for a file that is
not a PNG."""

import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "flat-blocks.py"


def png(rows, filtered=False):
    """An RGB PNG of rows of (r, g, b); filtered rows use the Sub filter (each byte less the one a
    pixel to its left), as other encoders write."""
    raw = b""
    for row in rows:
        data = bytes(v for pixel in row for v in pixel)
        if filtered:
            data = bytes((data[i] - (data[i - 3] if i >= 3 else 0)) & 255 for i in range(len(data)))
        raw += (b"\x01" if filtered else b"\x00") + data

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


GREY = (90, 90, 90)
# 8x4: two blocks side by side. The left is one colour, the right a gradient a level a pixel.
FLAT_AND_GRADIENT = [[GREY] * 4 + [(90 + x + y, 90, 90) for x in range(4)] for y in range(4)]
# 8x8: four blocks, each a 2x2 checker doubled from a picture half the size, as unfiltered
# enlarging does, but three of them one colour.
BLOCKY = [[GREY] * 8 for _ in range(4)] + [[GREY] * 4 + [(200, 40, 40) if (x // 2 + y // 2) % 2 else GREY
                                             for x in range(4)] for y in range(4)]


class FlatBlocksTest(unittest.TestCase):
    def measure(self, picture, *flags):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "shot.png"
            path.write_bytes(picture)
            result = subprocess.run([sys.executable, str(SCRIPT), *flags, str(path)], capture_output=True,
                                    text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        return float(result.stdout.split()[0])

    def test_the_share_of_flat_blocks_at_each_tolerance(self):
        cases = [
            (FLAT_AND_GRADIENT, [], 50.0),
            (FLAT_AND_GRADIENT, ["--tolerance", "5"], 50.0),
            (FLAT_AND_GRADIENT, ["--tolerance", "6"], 100.0),
            (BLOCKY, [], 75.0),
            ([[GREY] * 6] * 6, [], 100.0),  # the part past the last whole block is left out
        ]
        for rows, flags, share in cases:
            for filtered in (False, True):
                with self.subTest(flags=flags, filtered=filtered, size=(len(rows[0]), len(rows))):
                    self.assertEqual(self.measure(png(rows, filtered), *flags), share)

    def test_a_file_that_is_not_a_png_is_a_clear_error(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "notes.png"
            path.write_text("not a picture")
            result = subprocess.run([sys.executable, str(SCRIPT), str(path)], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("not a PNG", result.stderr)


if __name__ == "__main__":
    unittest.main()
