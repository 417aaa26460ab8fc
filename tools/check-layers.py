#!/usr/bin/env python3
"""Checks that the code of src/ keeps to its layers.

Lists, for each layer of src/layers.txt, the layers and libraries its files include, and fails when a
file includes a layer or a library its row does not allow (an include that runs up a layer), when a
path climbs out of its folder with "..", which would reach round the build's include paths, when a
folder of src/ has no row, or when includes close a circle: between layers, or between files. A
folder inside a layer's folder with a row of its own (render/ui) is a layer of its own, a room; a
row that names a layer allows its rooms too.

Usage: tools/check-layers.py [SRC_DIR]   (default: the src/ beside this script)
"""

import re
import sys
from pathlib import Path

# How each library of the table shows in an include, by the start of the included path.
LIBRARY_HEADERS = {
    "threads": (),
    "json": ("nlohmann/",),
    "sqlite": ("sqlite3.h",),
    "bullet": ("bt", "LinearMath/", "BulletCollision/", "BulletDynamics/", "BulletSoftBody/"),
    "ttf": ("SDL_ttf.h", "SDL2/SDL_ttf.h"),
    "sdl": ("SDL.h", "SDL_", "SDL2/"),
    "gl": ("GL/", "GLES2/", "GLES3/", "EGL/"),
    "zlib": ("zlib.h",),
    "openal": ("AL/",),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Table:
    def __init__(self, path):
        self.uses = {}
        self.libraries = {}
        self.errors = []
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = [cell.split() for cell in line.split("|")]
            if len(cells) != 3 or len(cells[0]) != 1:
                self.errors.append(f"{path}:{number}: not \"layer | may include | libraries\"")
                continue
            layer = cells[0][0]
            self.uses[layer] = set(cells[1])
            self.libraries[layer] = set(cells[2])
        for layer, libraries in self.libraries.items():
            for library in sorted(libraries - LIBRARY_HEADERS.keys()):
                self.errors.append(f"{path}: layer {layer} names the unknown library \"{library}\"")
            for used in sorted(self.uses[layer] - self.uses.keys()):
                self.errors.append(f"{path}: layer {layer} may include \"{used}\", which has no row")

    def may_include(self, layer, used):
        return any(used == allowed or used.startswith(allowed + "/") for allowed in self.uses[layer])

    def layer_of(self, parts):
        # A room inside a layer's folder that has a row of its own (render/ui) is a layer of its own;
        # any other folder inside belongs to the layer around it.
        for length in range(len(parts) - 1, 0, -1):
            layer = "/".join(parts[:length])
            if layer in self.uses:
                return layer
        return None


def library_of(included):
    # The first library whose headers start the path; SDL_ttf.h is tried before SDL's own headers.
    for library, starts in LIBRARY_HEADERS.items():
        if any(included.startswith(start) for start in starts):
            return library
    return None


class Includes:
    """Every include of every file under src/, resolved as the compiler would find it."""

    def __init__(self, src, table):
        self.src = src
        self.table = table
        self.errors = []
        self.files = {}  # file -> included files of src/
        self.layer_edges = {}  # (from layer, to layer) -> first place
        self.counts = {}  # layer -> {layer or library: count}
        for path in sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp")):
            self.read(path)

    def layer_of(self, path):
        return self.table.layer_of(path.relative_to(self.src).parts)

    def resolve(self, path, included, quoted):
        # Quoted includes look beside the including file first, then (as angle ones do) in the layer
        # folders the build offers.
        if quoted and (path.parent / included).is_file():
            return (path.parent / included).resolve()
        if "/" in included and self.table.layer_of(included.split("/")) and (self.src / included).is_file():
            return (self.src / included).resolve()
        return None

    def read(self, path):
        layer = self.layer_of(path)
        here = path.relative_to(self.src.parent)
        if layer is None:
            folder = path.relative_to(self.src).parts[0]
            self.errors.append(f"{here}: the folder src/{folder}/ has no row in src/layers.txt")
            return
        self.files[path.resolve()] = []
        counts = self.counts.setdefault(layer, {})
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, included = match.group(1) == '"', match.group(2)
            place = f"{here}:{number}"
            if ".." in included.split("/"):
                self.errors.append(f"{place}: \"{included}\" climbs out of its folder; name it from src/")
                continue
            target = self.resolve(path, included, quoted)
            if target is None:
                self.check_library(place, layer, included, quoted, counts)
                continue
            self.files[path.resolve()].append(target)
            used = self.layer_of(target)
            if used == layer:
                continue
            counts[used] = counts.get(used, 0) + 1
            self.layer_edges.setdefault((layer, used), place)
            if not self.table.may_include(layer, used):
                self.errors.append(f"{place}: layer {layer} includes \"{included}\" of layer {used}, "
                                   f"which it may not (src/layers.txt)")

    def check_library(self, place, layer, included, quoted, counts):
        library = library_of(included)
        if library is None:
            if quoted:
                self.errors.append(f"{place}: \"{included}\" names no file of src/")
            return  # the standard library or the system's own headers
        counts[library] = counts.get(library, 0) + 1
        if library not in self.table.libraries[layer]:
            self.errors.append(f"{place}: layer {layer} includes <{included}> of the library {library}, "
                               f"which it may not (src/layers.txt)")


def find_circle(graph):
    """A list of nodes that closes a circle in `graph` (node -> nodes it reaches), or None."""
    state = {}  # node -> "open" while on the path, "done" when all it reaches is checked
    for start in sorted(graph):
        if start in state:
            continue
        path = [start]
        state[start] = "open"
        pending = [iter(sorted(graph[start]))]
        while pending:
            following = next(pending[-1], None)
            if following is None:
                state[path.pop()] = "done"
                pending.pop()
            elif state.get(following) == "open":
                return path[path.index(following):] + [following]
            elif following not in state:
                state[following] = "open"
                path.append(following)
                pending.append(iter(sorted(graph.get(following, ()))))
    return None


def main():
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src").resolve()
    table = Table(src / "layers.txt")
    includes = Includes(src, table)
    errors = table.errors + includes.errors

    for layer in table.uses:
        counts = includes.counts.get(layer, {})
        listed = ", ".join(f"{name} {counts[name]}" for name in sorted(counts)) or "nothing else"
        print(f"{layer:>15}: {listed}")

    allowed = find_circle(table.uses)
    if allowed:
        errors.append("src/layers.txt: the layers close a circle: " + " -> ".join(allowed))
    layers = {}
    for source, used in includes.layer_edges:
        layers.setdefault(source, set()).add(used)
    circle = find_circle(layers)
    if circle:
        steps = [includes.layer_edges[(a, b)] for a, b in zip(circle, circle[1:])]
        errors.append("the layers' includes close a circle: " + " -> ".join(circle) + " (" + ", ".join(steps) + ")")
    circle = find_circle(includes.files)
    if circle:
        names = [str(path.relative_to(src.parent)) for path in circle]
        errors.append("the files' includes close a circle: " + " -> ".join(names))

    for error in errors:
        print(f"check-layers: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
