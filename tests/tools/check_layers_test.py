#!/usr/bin/env python3
"""tools/check-layers.py on small trees: it passes a tree that keeps to its table and fails each way
of leaving it, naming the place."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "check-layers.py"

TABLE = """\
# layer   | may include             | libraries
base      |                         |
core      | base                    | sqlite
game      | base                    |
draw/low  | base                    |
draw/high | base draw/low           |
draw      | base draw/low draw/high |
top       | base core game draw     | sdl
"""

CLEAN = {
    "base/Value.h": "#pragma once\n#include <string>\n",
    "core/Store.h": '#pragma once\n#include "base/Value.h"\n',
    "core/Store.cpp": '#include "Store.h"\n#include <sqlite3.h>\n',
    "game/Rule.cpp": '#include "base/Value.h"\n',
    "top/Main.cpp": '#include "core/Store.h"\n#include "game/Rule.h"\n#include <SDL.h>\n',
    "game/Rule.h": "#pragma once\n",
    "draw/low/Pen.h": '#pragma once\n#include "base/Value.h"\n',
    "draw/high/Scene.h": '#pragma once\n#include "draw/low/Pen.h"\n',
    "draw/Window.h": '#pragma once\n#include "draw/high/Scene.h"\n',
    "top/Window.cpp": '#include "draw/Window.h"\n#include "draw/low/Pen.h"\n',
}


def run(files, table=TABLE):
    with tempfile.TemporaryDirectory() as folder:
        src = Path(folder) / "src"
        for name, text in {**files, "layers.txt": table}.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        done = subprocess.run([sys.executable, str(SCRIPT), str(src)], capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_to_its_table_passes(self):
        self.assertEqual(run(CLEAN), (0, ""))

    def test_each_way_out_of_the_table_fails_with_its_place(self):
        cases = [
            ("an include up a layer", {"game/Rule.cpp": '#include "core/Store.h"\n'},
             'src/game/Rule.cpp:1: layer game includes "core/Store.h" of layer core'),
            ("an include across to a layer not in the row", {"core/Store.cpp": '#include "game/Rule.h"\n'},
             'src/core/Store.cpp:1: layer core includes "game/Rule.h" of layer game'),
            ("a path that climbs out", {"game/Rule.cpp": '#include "../core/Store.h"\n'},
             'src/game/Rule.cpp:1: "../core/Store.h" climbs out of its folder'),
            ("a library the row does not name", {"game/Rule.cpp": "#include <sqlite3.h>\n"},
             "src/game/Rule.cpp:1: layer game includes <sqlite3.h> of the library sqlite"),
            ("a room's include up to a room above it", {"draw/low/Pen.cpp": '#include "draw/high/Scene.h"\n'},
             'src/draw/low/Pen.cpp:1: layer draw/low includes "draw/high/Scene.h" of layer draw/high'),
            ("a room's include up to the layer around it", {"draw/high/Scene.cpp": '#include "draw/Window.h"\n'},
             'src/draw/high/Scene.cpp:1: layer draw/high includes "draw/Window.h" of layer draw'),
            ("a folder with no row", {"extra/Thing.h": "#pragma once\n"},
             "the folder src/extra/ has no row"),
            ("a file that is not there", {"game/Rule.cpp": '#include "Missing.h"\n'},
             'src/game/Rule.cpp:1: "Missing.h" names no file of src/'),
            ("headers that include each other",
             {"game/A.h": '#pragma once\n#include "B.h"\n', "game/B.h": '#pragma once\n#include "A.h"\n'},
             "the files' includes close a circle: src/game/A.h -> src/game/B.h -> src/game/A.h"),
        ]
        for what, change, error in cases:
            with self.subTest(what):
                status, errors = run({**CLEAN, **change})
                self.assertEqual(status, 1)
                self.assertIn(error, errors)

    def test_a_table_whose_layers_close_a_circle_fails(self):
        status, errors = run(CLEAN, TABLE.replace("base      |                         |", "base      | top                     |"))
        self.assertEqual(status, 1)
        self.assertIn("the layers close a circle: base -> top -> base", errors)

    def test_a_table_row_naming_an_unknown_library_fails(self):
        status, errors = run(CLEAN, TABLE.replace("| sqlite", "| sqlite lua"))
        self.assertEqual(status, 1)
        self.assertIn('layer core names the unknown library "lua"', errors)


if __name__ == "__main__":
    unittest.main()
