#!/usr/bin/env python3
"""Writes the level scene assets/scenes/MainGameScene.json and the prefabs it places, the buses'
pictures on the bus selection and the vehicle shop, and the level selection's tiles.

The city is a grid of streets with a block of buildings between each four crossings, in four
districts of their own build (downtown, the old town, the gardens, the docks); fifteen levels each
have a start point, a pick-up stop with its two passengers, a drop-off stop and the route the
autopilot follows, through the districts LEVEL_DISTRICTS names. Routes are planned on the street
grid (no U-turns, never on the traffic streets), and every obstacle a level places is kept clear
of that level's route.

Everything random comes from one seeded generator, so running this again gives the same files:
    python3 tools/make_main_game_scene.py
"""

import json
import math
import os
import random
import heapq

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE_FILE = os.path.join(ROOT, "assets", "scenes", "MainGameScene.json")
BUS_SELECTION_FILE = os.path.join(ROOT, "assets", "scenes", "BusSelection.json")
VEHICLE_SHOP_FILE = os.path.join(ROOT, "assets", "scenes", "VehicleSelection.json")
PREFAB_DIR = os.path.join(ROOT, "assets", "prefabs")
DRIVE_SCRIPTS = os.path.join(ROOT, "tests", "scenarios", "level", "drive_level_%02d.scn")

SEED = 20240611
LEVEL_COUNT = 15

# Street grid: crossings every BLOCK metres on both axes, GRID crossings a side. Routes use the
# crossings 0..ROUTE_MAX; the last street on each axis carries the shuttling traffic.
BLOCK = 100
GRID = 6
ROUTE_MAX = 4
HALF_STREET = 9       # street centre to kerb
LANE = 3              # street centre to the middle of the right-hand lane
TURN_RADIUS = 10      # of the lane arcs through crossings
KERB_HEIGHT = 0.2
STOP_LENGTH = 20      # a stop's bay along the kerb, and its trigger volume
STOP_WIDTH = 3.0      # the bay out from the kerb: the widest bus and a hand's breadth to the kerb
RATED_BAY_WIDTH = 7   # the stars' bay across, centred on the stop's
PICK_UP_COLOUR = [0.2, 0.85, 0.35, 1]
DROP_OFF_COLOUR = [1.0, 0.78, 0.1, 1]
PAR_SPEED = 6.5       # m/s: a good drive's average along the route, corners and stops included
PAR_STOPS = 20.0      # s: the boarding and the two parks
OBSTACLE_CLEARANCE = 6.0  # from a route's lane line to an obstacle's centre

DIRS = {"E": (1, 0), "N": (0, 1), "W": (-1, 0), "S": (0, -1)}
HEADING_DEGREES = {"N": 0, "E": 90, "S": 180, "W": 270}

rng = random.Random(SEED)


def rnd(value):
    return round(value, 3)


def vec(x, y, z):
    return [rnd(x), rnd(y), rnd(z)]


def right_of(d):
    return (d[1], -d[0])


def left_of(d):
    return (-d[1], d[0])


def dir_name(d):
    return next(name for name, v in DIRS.items() if v == d)


def node_pos(node):
    return (node[0] * BLOCK, node[1] * BLOCK)


def add(a, b, s=1.0):
    return (a[0] + b[0] * s, a[1] + b[1] * s)


# ---------------------------------------------------------------- scene nodes


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, tag=None, active=None):
    node = {"name": name}
    if tag is not None:
        node["tag"] = tag
    if active is not None:
        node["active"] = active
    if position is not None:
        node["position"] = position
    if rotation is not None:
        node["rotation"] = rotation
    if scale is not None:
        node["scale"] = scale
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def mesh(kind, color, shadows=True, seen_through=0, glows=False):
    component = {"type": "MeshRenderer", "mesh": kind, "color": color}
    if not shadows:
        component["castShadows"] = False
    if seen_through:
        component["seenThrough"] = seen_through
    if glows:
        component["glows"] = True
    return component


def box(size, center=None, trigger=False):
    component = {"type": "BoxCollider", "size": size}
    if center is not None:
        component["center"] = center
    if trigger:
        component["isTrigger"] = True
    return component


def solid_box(name, position, size, color, tag=None, rotation=None, kind="cube"):
    """A visible box that is also solid; the collider is unit-sized because the scale sizes it."""
    return obj(name, position, rotation, vec(*size), [mesh(kind, color), box([1, 1, 1])], tag=tag)


def visual_box(name, position, size, color, rotation=None, kind="cube"):
    return obj(name, position, rotation, vec(*size), [mesh(kind, color, shadows=False)])


def prefab(name, prefab_name, position, rotation=None, override=None, active=None):
    node = {"name": name, "prefab": prefab_name, "position": position}
    if rotation is not None:
        node["rotation"] = rotation
    if active is not None:
        node["active"] = active
    if override:
        node["override"] = override
    return node


# ---------------------------------------------------------------- prefabs

# The bus catalogue, in vehicle-index order: entry i is the level scene's template i, the vehicle
# shop's vehicle i and the bus selection's bus i (its bus 5 is entry 0). Each has its own feel:
# power-to-weight and gearing for the pull, brakes for the stop, wheelbase and lock for the turn,
# springs for the lean. The dearer the bus, the more it pulls and the faster it goes. zero_to_50 is
# the shown figure, as tests/physics/HandlingTest.cpp measures it (it fails when they part). note is
# the engine's sound against the city bus's: above 1 lighter, below 1 heavier. steer_ratio sets how
# quickly the keys turn the front wheels (a quicker ratio for a shorter bus), steer_return how
# quickly they run back to straight (of full lock per second), as tests/physics/SteeringTest.cpp holds.
BUS_KINDS = [
    dict(name="Minibus", zero_to_50=12.1, label="MINIBUS", car="Car2", length=7.0, width=2.2, height=2.6, seats=22,
         color=[0.2, 0.45, 0.9, 1], stripe=[0.95, 0.95, 0.95, 1], roof=[0.95, 0.95, 0.95, 1],
         skirt=[0.1, 0.2, 0.45, 1], mass=5000, front=2.2, rear=-1.9,
         top=60, engine=8500, power=75, gears=[25, 45, 65], brake=32000, steer=40, steer_rate=2.0,
         steer_ratio=16, steer_return=4.0, springs=34, note=1.35),
    dict(name="CityBus", zero_to_50=10.7, label="CITY BUS", car="Car1", length=12.0, width=2.55, height=3.0, seats=80,
         color=[0.95, 0.75, 0.1, 1], stripe=[0.15, 0.15, 0.2, 1], roof=[0.92, 0.92, 0.88, 1],
         skirt=[0.2, 0.2, 0.24, 1], mass=12000, front=3.6, rear=-2.9,
         top=60, engine=24000, power=170, gears=[25, 45, 65], brake=60000, steer=38, steer_rate=1.5,
         steer_ratio=18, steer_return=3.2, springs=30),
    dict(name="SchoolBus", zero_to_50=9.8, label="SCHOOL BUS", car="Car5", length=10.0, width=2.45, height=2.9, seats=48,
         color=[1.0, 0.62, 0.0, 1], stripe=[0.05, 0.05, 0.05, 1], roof=[1.0, 0.7, 0.15, 1],
         skirt=[0.05, 0.05, 0.05, 1], mass=10000, front=3.0, rear=-2.6,
         top=65, engine=20000, power=180, gears=[28, 48, 70], brake=55000, steer=38, steer_rate=1.7,
         steer_ratio=17, steer_return=3.4, springs=32, bonnet=True),
    dict(name="DoubleDecker", zero_to_50=9.1, label="DOUBLE DECKER", car="Car3", length=11.0, width=2.55, height=4.4,
         seats=90, color=[0.85, 0.1, 0.1, 1], stripe=[0.95, 0.85, 0.3, 1], roof=[0.75, 0.08, 0.08, 1],
         skirt=[0.2, 0.05, 0.05, 1], mass=13000, front=3.3,
         rear=-2.6, top=65, engine=28000, power=250, gears=[28, 48, 70], brake=70000, steer=38,
         steer_rate=1.4, steer_ratio=20, steer_return=3.0, springs=28, decks=2, note=0.75),
    dict(name="Coach", zero_to_50=7.8, label="COACH", car="Car4", length=12.5, width=2.55, height=3.5, seats=55,
         color=[0.85, 0.87, 0.9, 1], stripe=[0.1, 0.3, 0.6, 1], roof=[0.95, 0.96, 0.98, 1],
         skirt=[0.1, 0.18, 0.35, 1], mass=14000, front=3.5, rear=-3.0,
         top=80, engine=33000, power=330, gears=[30, 55, 90], brake=90000, steer=36, steer_rate=1.6,
         steer_ratio=19, steer_return=3.2, springs=36, note=0.8),
]

WHEEL_RADIUS = 0.5
BODY_FLOOR = 0.45  # body bottom above the bus root
WHEEL_CENTRE = 0.2  # of the drawn wheels above the bus root: where they stand when the bus is at rest
BUS_GLASS = [0.12, 0.18, 0.25, 1]
DOORWAY = [0.04, 0.05, 0.07, 1]
TYRE = [0.08, 0.08, 0.08, 1]
ARCH = [0.03, 0.03, 0.04, 1]
HUB = [0.7, 0.72, 0.75, 1]
TRIM = [0.15, 0.15, 0.17, 1]
SIGN_LIGHT = [1.0, 0.62, 0.08, 1]
PILLAR_SPACING = 1.3  # metres between the window pillars along a side
DOOR_LENGTH = 1.2
DOOR_LEAF_THICKNESS = 0.035
DOOR_SEAM = 0.05  # of the doorway showing round a closed door
DOOR_GLASS = [0.16, 0.23, 0.3, 1]
ARCH_CLEARANCE = 0.7  # from an axle to the nearest door edge
VEHICLE_SHADOW = [0, 0, 0, 0.6]
# Of a bus's contact shadow, under its root: a bus on its springs stands 0.24 m over the road.
BUS_SHADOW_HEIGHT = -0.17


def part(name, position, size, color, kind="cube", shadows=False, children=None, glows=False):
    """A drawn part of a bus: a mesh of the given size, in the given colour."""
    return obj(name, vec(*position), scale=vec(*size), components=[mesh(kind, color, shadows=shadows, glows=glows)],
               children=children)


def deck_rows(kind):
    """The heights of the window rows (the decks) and of each row's windows."""
    height = kind["height"]
    if kind.get("decks") == 2:
        return [(BODY_FLOOR + height * 0.42, 0.9), (BODY_FLOOR + height * 0.82, 0.85)]
    return [(BODY_FLOOR + height * 0.68, 0.8)]


def window_row(kind, number, y, tall):
    """A band of glass along both sides with body-coloured pillars across it, so it reads as windows."""
    length, width = kind["length"], kind["width"]
    glass_length = length - 1.6
    pillars = int(glass_length / PILLAR_SPACING)
    parts = [part("Windows%d" % number, (0, y, -0.3), (width + 0.04, tall, glass_length), BUS_GLASS,
                  kind="busglass")]
    for n in range(pillars + 1):
        z = -0.3 - glass_length / 2 + n * glass_length / pillars
        parts.append(part("Pillar%d_%d" % (number, n), (0, y, z), (width + 0.06, tall + 0.02, 0.12), kind["color"]))
    return parts


def front_and_back(kind, rows):
    """Windscreens (one per deck), the destination sign over the driver, lamps, bumpers and the back."""
    length, width, height = kind["length"], kind["width"], kind["height"]
    half_w, top = width / 2, BODY_FLOOR + height
    front, back = length / 2, -length / 2
    parts = []
    if kind.get("decks") == 2:
        (lower, lower_tall), (upper, upper_tall) = rows
        parts.append(part("Windscreen", (0, lower, front + 0.01), (width - 0.2, lower_tall + 0.3, 0.05), BUS_GLASS,
                          kind="busglass"))
        parts.append(part("UpperWindscreen", (0, upper, front + 0.01), (width - 0.3, upper_tall, 0.05), BUS_GLASS,
                          kind="busglass"))
        sign_y = (lower + lower_tall / 2 + 0.15 + upper - upper_tall / 2) / 2
        parts.append(part("RearWindow", (0, upper, back - 0.01), (width - 0.5, upper_tall, 0.05), BUS_GLASS,
                          kind="busglass"))
    else:
        parts.append(part("Windscreen", (0, BODY_FLOOR + height * 0.62, front + 0.01),
                          (width - 0.2, height * 0.45, 0.05), BUS_GLASS, kind="busglass"))
        sign_y = top - 0.22
        parts.append(part("RearWindow", (0, BODY_FLOOR + height * 0.68, back - 0.01),
                          (width - 0.5, height * 0.3, 0.05), BUS_GLASS, kind="busglass"))
    # The destination sign: a dark box with its lit amber lettering; the route number at the back.
    parts.append(part("DestinationSign", (0, sign_y, front + 0.03), (width - 0.5, 0.32, 0.05), TRIM,
                      children=[part("Destination", (0, 0, 0.6), (0.85, 0.5, 1.2), SIGN_LIGHT,
                                     kind="destinationsign", glows=True)]))
    parts.append(part("RouteNumber", (0, top - 0.25, back - 0.03), (0.6, 0.28, 0.05), TRIM,
                      children=[part("Number", (0, 0, -0.6), (0.7, 0.55, 1.2), SIGN_LIGHT, kind="routesign",
                                     glows=True)]))
    for side, name in ((-1, "TailLampL"), (1, "TailLampR")):
        parts.append(part(name, (side * (half_w - 0.35), BODY_FLOOR + 0.8, back - 0.02), (0.35, 0.25, 0.05),
                          [0.85, 0.08, 0.06, 1], kind="taillamp"))
        parts.append(part(name.replace("Tail", "Head"), (side * (half_w - 0.35), BODY_FLOOR + 0.8, front + 0.02),
                          (0.4, 0.25, 0.05), [1.0, 0.95, 0.7, 1], kind="headlamp"))
    nose = front + (1.4 if kind.get("bonnet") else 0)
    parts.append(part("FrontBumper", (0, BODY_FLOOR + 0.2, nose + 0.08), (width - 0.05, 0.3, 0.16), TRIM))
    parts.append(part("RearBumper", (0, BODY_FLOOR + 0.2, back - 0.08), (width - 0.05, 0.3, 0.16), TRIM))
    if kind.get("bonnet"):
        parts.append(part("Bonnet", (0, BODY_FLOOR + 0.55, front + 0.7), (width - 0.3, 1.1, 1.4), kind["color"],
                          shadows=True))
        parts.append(part("Grille", (0, BODY_FLOOR + 0.6, nose + 0.01), (width - 0.9, 0.6, 0.04), TRIM))
    # Mirrors on arms at the front corners, where the driver looks along the sides.
    mirror_y = rows[0][0] - 0.1
    for side, name in ((-1, "MirrorL"), (1, "MirrorR")):
        parts.append(part(name + "Arm", (side * (half_w + 0.15), mirror_y + 0.3, front - 0.05), (0.32, 0.05, 0.05),
                          TRIM))
        parts.append(part(name, (side * (half_w + 0.3), mirror_y, front - 0.05), (0.07, 0.45, 0.24), TRIM))
    return parts


def door(kind, name, z, components=None):
    """A door on the right (kerb) side, hinged at its front edge: the leaf hangs back from the hinge,
    so turning the hinge to y = -70 swings it out and clear of the body, and shows the dark doorway
    behind it. Closed, the leaf lies in the body's side (its face just over the windows and bands
    there), in the body's colour, and the doorway's edge shows round it as a thin dark seam."""
    half_w = kind["width"] / 2
    # Up to the top of the lower deck's windows, so the door's outline follows the window band's.
    lower_row, lower_tall = deck_rows(kind)[0]
    tall = lower_row + lower_tall / 2 - (BODY_FLOOR + 0.1)
    leaf = DOOR_LEAF_THICKNESS
    glass = leaf + 0.01  # through the leaf, so it shows from both sides
    hinge = obj(name, vec(half_w + 0.01, BODY_FLOOR + 0.1, z), components=components, children=[
        part("Panel", (leaf / 2, tall / 2, -DOOR_LENGTH / 2), (leaf, tall, DOOR_LENGTH), kind["color"]),
        part("Glass", (leaf / 2, tall * 0.68, -DOOR_LENGTH / 2), (glass, tall * 0.5, DOOR_LENGTH - 0.24),
             DOOR_GLASS, kind="busglass"),
        part("LowerGlass", (leaf / 2, tall * 0.26, -DOOR_LENGTH / 2), (glass, tall * 0.24, DOOR_LENGTH - 0.24),
             DOOR_GLASS, kind="busglass"),
    ])
    doorway = part(name + "way", (half_w + 0.0275, BODY_FLOOR + 0.1 + tall / 2, z - DOOR_LENGTH / 2),
                   (0.015, tall + 2 * DOOR_SEAM, DOOR_LENGTH + 2 * DOOR_SEAM), DOORWAY)
    return [doorway, hinge]


def boarding_door_hinge(kind):
    """The passengers' door stands behind the rear wheels where the overhang leaves room, else just
    ahead of them: near the back, the chase camera sees it swing out past the body's side."""
    overhang = kind["length"] / 2 + kind["rear"]
    if overhang >= ARCH_CLEARANCE + DOOR_LENGTH + 0.2:
        return kind["rear"] - ARCH_CLEARANCE
    return kind["rear"] + ARCH_CLEARANCE + DOOR_LENGTH


def wheels_and_arches(kind):
    """The drawn wheels stand out of the body's sides under dark arches; a hub shows on each."""
    half_w = kind["width"] / 2
    parts = []
    for side in (-1, 1):
        side_name = "L" if side < 0 else "R"
        for label, z in (("F", kind["front"]), ("R", kind["rear"])):
            parts.append(part("Arch%s%s" % (label, side_name), (side * (half_w + 0.005), BODY_FLOOR, z),
                              (0.02, 1.25, 1.25), ARCH, kind="wheel"))
            parts.append(part("Wheel%s%s" % (label, side_name), (side * (half_w - 0.15), WHEEL_CENTRE, z),
                              (0.35, 1.0, 1.0), TYRE, kind="tyre", shadows=True, children=[
                                  part("Hub", (side * 0.55, 0, 0), (0.1, 0.55, 0.55), HUB, kind="wheel")]))
    return parts


def contact_patch(width, length, height):
    """The dark patch on the ground under a vehicle's body and a little round it; `height` puts it
    just over the road where the vehicle stands at rest (the shader keeps it level and above the
    road as the vehicle leans)."""
    return part("ContactShadow", (0, height, 0), (width, 1, length), VEHICLE_SHADOW, kind="contactpatch")


def bus_looks(kind):
    """Everything of a bus template that is seen: the level's bus and the menus' stage show this
    same model. Its parts carry no colliders, so it leaves the bus's physics alone."""
    length, width, height = kind["length"], kind["width"], kind["height"]
    rows = deck_rows(kind)
    parts = [
        part("Body", (0, BODY_FLOOR + height / 2, 0), (width, height, length), kind["color"], kind="busbody",
             shadows=True),
        part("Roof", (0, BODY_FLOOR + height + 0.05, 0), (width - 0.12, 0.1, length - 0.3), kind["roof"],
             kind="busroof"),
        part("Skirt", (0, BODY_FLOOR + 0.16, 0), (width + 0.02, 0.32, length + 0.02), kind["skirt"]),
        part("Stripe", (0, BODY_FLOOR + 0.5, 0), (width + 0.02, 0.25, length + 0.02), kind["stripe"]),
    ]
    if kind.get("decks") == 2:
        parts.append(part("DeckBand", (0, BODY_FLOOR + height * 0.62, 0), (width + 0.02, 0.3, length + 0.02),
                          kind["stripe"]))
    for number, (y, tall) in enumerate(rows, 1):
        parts += window_row(kind, number, y, tall)
    parts += front_and_back(kind, rows)
    parts += door(kind, "RightDoor", boarding_door_hinge(kind))
    parts += door(kind, "FrontDoor", length / 2 - 0.5, [{"type": "CarDoor", "rotatetype": "Y"}])
    return parts + wheels_and_arches(kind) + [contact_patch(width, length, BUS_SHADOW_HEIGHT)]


SPARK_COLOUR = [1.0, 0.78, 0.3, 1]


def spark():
    """The bit a blow throws, copied by the buses' HitSparks: a small glowing chip, hidden itself."""
    return obj("Spark", scale=vec(0.3, 0.3, 0.3), active=False, components=[mesh("cube", SPARK_COLOUR, shadows=False)])


def bus_prefab(kind):
    width, height, length = kind["width"], kind["height"], kind["length"]
    children = [
        # The ParkingCheck object carries the body collider, so the bus's contacts and triggers reach it.
        obj(kind["car"], vec(0, 0, 0), components=[
            {"type": "ParkingCheck", "RightDoor": "RightDoor"},
            {"type": "HitSparks"},
            box(vec(width, height, length), center=vec(0, BODY_FLOOR + height / 2, 0)),
        ]),
    ] + bus_looks(kind)
    wheels = []
    for side in (-1, 1):
        for z in (kind["front"], kind["rear"]):
            wheels.append(vec(side * (width / 2 - 0.3), 0.6, z))
    children += cockpit_children(kind)
    # Front wheels first: they steer.
    wheels.sort(key=lambda w: -w[2])
    return obj(kind["name"], components=[
        {"type": "Rigidbody", "mass": kind["mass"]},
        {"type": "VehicleGauge"},
        {"type": "VehicleController", "wheelPositions": wheels, "steeredWheelCount": 2,
         "wheelRadius": WHEEL_RADIUS, "engineForce": kind["engine"], "enginePowerKw": kind["power"],
         "gearTopSpeedsKmh": kind["gears"], "brakeForce": kind["brake"], "steerLockDegrees": kind["steer"],
         "steerRate": kind["steer_rate"], "steerRatio": kind["steer_ratio"], "steerReturnRate": kind["steer_return"],
         "suspensionStiffness": kind["springs"], "rollInfluence": 0.3,
         "topSpeedKmh": kind["top"], "centerOfMass": vec(0, 0.9, 0), "engineNote": kind.get("note", 1.0)},
    ], children=children)


# The cab, as the driver sees it (drawn only from the cockpit view, in place of the rest of the bus).
CAB_DARK = [0.24, 0.25, 0.28, 1]
CAB_TRIM = [0.45, 0.46, 0.5, 1]
DIAL_FACE = [0.06, 0.07, 0.08, 1]
NEEDLE = [1.0, 0.45, 0.1, 1]
MIRROR_GLASS = [0.35, 0.45, 0.55, 1]
DRIVER_EYE_HEIGHT = 1.9  # above the body's floor
DRIVER_LOOK_DOWN = 12    # degrees


def look_angles(direction):
    """The (pitch, yaw) that turns an object's +z along a direction, as the scene's Euler angles do."""
    x, y, z = direction
    length = math.sqrt(x * x + y * y + z * z)
    return -math.degrees(math.asin(y / length)), math.degrees(math.atan2(x, z))


def strut(name, a, b, thickness, color):
    """A bar from point a to point b."""
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    d = [b[i] - a[i] for i in range(3)]
    pitch, yaw = look_angles(d)
    return obj(name, vec(*mid), vec(pitch, yaw, 0), vec(thickness, thickness, math.sqrt(sum(v * v for v in d))),
               components=[mesh("cube", color, shadows=False)])


def dial(name, centre, tilt, radius, needle=None):
    """A round instrument on the dashboard, its face leaning back by tilt toward the driver; the
    needle's pivot turns in the face's plane."""
    children = [obj("Face", vec(0, 0, 0), vec(90, 0, 0), vec(radius * 2, 0.012, radius * 2),
                    components=[mesh("cylinder", DIAL_FACE, shadows=False)]),
                obj("Rim", vec(0, 0, 0.004), vec(90, 0, 0), vec(radius * 2 + 0.02, 0.01, radius * 2 + 0.02),
                    components=[mesh("cylinder", CAB_TRIM, shadows=False)])]
    if needle:
        # A mark every fifth of the dial, from its start at the lower left round to the lower right.
        sweep = needle["sweepDegrees"]
        for i in range(6):
            a = math.radians(90 + sweep / 2 - sweep * i / 5)
            children.append(obj("Mark%d" % i, vec(radius * 0.82 * math.cos(a), radius * 0.82 * math.sin(a), -0.008),
                                vec(0, 0, math.degrees(a) - 90), vec(0.006, radius * 0.22, 0.003),
                                components=[mesh("cube", [0.9, 0.9, 0.9, 1], shadows=False)]))
    pivot_components = [needle] if needle else None
    children.append(obj("Needle", vec(0, 0, -0.01), vec(0, 0, 0 if needle else 70), components=pivot_components,
                        children=[obj("Shape", vec(0, radius * 0.4, 0), scale=vec(0.01, radius * 0.85, 0.004),
                                      components=[mesh("cube", NEEDLE, shadows=False)])]))
    return obj(name, centre, vec(tilt, 0, 0), children=children)


def steering_wheel(centre, tilt):
    """The wheel on its column, leaning away from the driver by tilt; SteeringWheelTurn turns it."""
    radius, segments = 0.22, 12
    rim = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        rim.append(obj("Rim%02d" % i, vec(radius * math.cos(a), radius * math.sin(a), 0), vec(0, 0, math.degrees(a)),
                       vec(0.045, 2 * radius * math.sin(math.pi / segments) * 1.1, 0.05),
                       components=[mesh("cube", [0.09, 0.09, 0.1, 1], shadows=False)]))
    spokes = [obj("Spoke%s" % side, vec(sign * radius / 2, -0.02, 0.01), vec(0, 0, sign * 10),
                  vec(radius, 0.05, 0.025), components=[mesh("cube", CAB_TRIM, shadows=False)])
              for side, sign in (("L", -1), ("R", 1))]
    spokes.append(obj("SpokeDown", vec(0, -radius / 2, 0.01), scale=vec(0.05, radius, 0.025),
                      components=[mesh("cube", CAB_TRIM, shadows=False)]))
    hub = obj("Hub", vec(0, 0, 0), vec(90, 0, 0), vec(0.12, 0.05, 0.12),
              components=[mesh("cylinder", [0.12, 0.12, 0.14, 1], shadows=False)])
    return obj("SteeringColumn", centre, vec(tilt, 0, 0), children=[
        obj("Column", vec(0, 0, 0.3), scale=vec(0.07, 0.07, 0.6), components=[mesh("cube", CAB_DARK, shadows=False)]),
        obj("SteeringWheel", components=[{"type": "SteeringWheelTurn", "lockDegrees": 270}],
            children=rim + spokes + [hub]),
    ])


def cab_mirror(name, eye, at, outward):
    """A mirror on an arm out of the body, its glass turned so that it shows the driver the road
    behind along that side."""
    d = [at[i] - eye[i] for i in range(3)]
    dl = math.sqrt(sum(v * v for v in d))
    d = [v / dl for v in d]
    behind = [outward * 0.08, -0.02, -1.0]
    bl = math.sqrt(sum(v * v for v in behind))
    normal = [d[i] - behind[i] / bl for i in range(3)]
    pitch, yaw = look_angles(normal)
    return obj(name, vec(*at), vec(pitch, yaw, 0), children=[
        obj("Glass", vec(0, 0, -0.02), scale=vec(0.28, 0.42, 0.02), components=[mesh("cube", MIRROR_GLASS, shadows=False)]),
        obj("Housing", vec(0, 0, 0.03), scale=vec(0.34, 0.48, 0.07), components=[mesh("cube", CAB_DARK, shadows=False)]),
    ])


def cockpit_children(kind):
    """The interior seen from the driver's seat: dashboard with the speedometer, the steering wheel,
    the windscreen's frame and the two mirrors. "DriverEye" is where the cockpit view looks from."""
    half_w, front = kind["width"] / 2, kind["length"] / 2
    eye = (-(half_w - 0.62), BODY_FLOOR + DRIVER_EYE_HEIGHT, front - 1.45)
    ex, ey, ez = eye
    dash_top = ey - 0.45
    ceiling = min(BODY_FLOOR + kind["height"] - 0.12, ey + 0.7)
    dash_bottom = BODY_FLOOR + 0.2
    parts = [
        obj("DriverEye", vec(*eye), vec(DRIVER_LOOK_DOWN, 0, 0)),
        obj("Dashboard", vec(0, (dash_top + dash_bottom) / 2, (front + ez + 0.5) / 2),
            scale=vec(kind["width"] - 0.1, dash_top - dash_bottom, front - ez - 0.5),
            components=[mesh("cube", CAB_DARK, shadows=False)]),
        obj("DashTop", vec(0, dash_top + 0.01, (front + ez + 0.5) / 2),
            scale=vec(kind["width"] - 0.12, 0.02, front - ez - 0.48), components=[mesh("cube", CAB_TRIM, shadows=False)]),
        # Seen through the top of the wheel, as in a bus.
        obj("Binnacle", vec(ex, (dash_top + ey - 0.2) / 2, ez + 0.68), scale=vec(0.5, ey - 0.2 - dash_top, 0.18),
            components=[mesh("cube", [0.17, 0.17, 0.19, 1], shadows=False)]),
        dial("Speedometer", vec(ex + 0.11, ey - 0.31, ez + 0.55), 25, 0.075,
             {"type": "SpeedNeedle", "dialKmh": 100, "sweepDegrees": 240}),
        dial("FuelGauge", vec(ex - 0.12, ey - 0.31, ez + 0.55), 25, 0.05),
        steering_wheel(vec(ex, ey - 0.5, ez + 0.38), 55),
        obj("Header", vec(0, ceiling - 0.15, front - 0.2), scale=vec(kind["width"] - 0.1, 0.3, 0.4),
            components=[mesh("cube", CAB_TRIM, shadows=False)]),
        obj("SideWall", vec(-(half_w - 0.04), (dash_top + dash_bottom) / 2 + 0.05, front - 1.5),
            scale=vec(0.06, dash_top - dash_bottom + 0.1, 3.0), components=[mesh("cube", CAB_TRIM, shadows=False)]),
    ]
    for side, name in ((-1, "PillarL"), (1, "PillarR")):
        parts.append(strut(name, (side * (half_w - 0.07), dash_top, front - 0.06),
                           (side * (half_w - 0.07), ceiling, front - 0.2), 0.12, CAB_DARK))
    left = (-(half_w + 0.32), ey - 0.1, front + 0.35)
    right = (half_w + 0.25, ey - 0.15, front + 1.1)
    parts += [
        strut("MirrorArmL", (-half_w, ey + 0.25, front - 0.1), left, 0.04, CAB_DARK),
        strut("MirrorArmR", (half_w, ey + 0.25, front - 0.1), right, 0.04, CAB_DARK),
        cab_mirror("MirrorL", eye, left, -1),
        cab_mirror("MirrorR", eye, right, 1),
    ]
    return [obj("Cockpit", children=parts)]


def wheel_children(half_w, front, rear, spin):
    wheels = []
    for side in (-1, 1):
        for label, z in (("F", front), ("R", rear)):
            components = [mesh("tyre", [0.08, 0.08, 0.08, 1])]
            if spin:
                components.append({"type": "WheelRotation"})
            wheels.append(obj("Wheel%s%s" % (label, "L" if side < 0 else "R"), vec(side * half_w, 0.35, z),
                              scale=vec(0.25, 0.7, 0.7), components=components))
    return wheels


def car_prefab(name, moving):
    """A saloon car: shuttling traffic (kinematic, driven by CarDriving) or parked."""
    components = [box(vec(1.8, 1.4, 4.2), center=vec(0, 0.85, 0))]
    if moving:
        components = [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                      {"type": "SoundSource", "sound": "traffic-engine", "gain": 0.5},
                      {"type": "CarDriving", "mf_carSpeed": 8}] + components
    return obj(name, tag="obstacle", components=components, children=[
        obj("Body", vec(0, 0.65, 0), scale=vec(1.8, 0.7, 4.2), components=[mesh("carbody", [0.6, 0.6, 0.6, 1])]),
        obj("Cabin", vec(0, 1.25, -0.2), scale=vec(1.6, 0.55, 2.2),
            components=[mesh("carcabin", [0.15, 0.2, 0.28, 1])]),
    ] + wheel_children(0.85, 1.35, -1.35, spin=moving) + [contact_patch(1.8, 4.2, 0.02)])


# Every stop's shelter takes up the same room, whatever its style, so a stop's people and the bus
# meet the same obstacle at each.
SHELTER_BOX = box(vec(4.0, 2.6, 1.4), center=vec(0, 1.3, 0))
GLASS = [0.62, 0.78, 0.85, 0.35]
STEEL = [0.3, 0.32, 0.35, 1]


def stop_sign():
    """The stop's sign on its post at the shelter's front corner: the same at every stop."""
    return [
        obj("Sign", vec(2.3, 1.6, -0.6), scale=vec(0.1, 3.2, 0.1), components=[mesh("cylinder", [0.3, 0.3, 0.3, 1])]),
        obj("SignPlate", vec(2.3, 3.1, -0.6), scale=vec(0.08, 0.8, 0.8),
            components=[mesh("cube", [0.1, 0.35, 0.85, 1])]),
        obj("SignBand", vec(2.3, 3.1, -0.6), scale=vec(0.1, 0.2, 0.82),
            components=[mesh("cube", [0.95, 0.95, 0.95, 1], shadows=False)]),
    ]


def glass_shelter():
    """Glass on a steel frame, with a lit poster at one end and a bin beside it."""
    posts = [obj("Post%d" % n, vec(x, 1.25, z), scale=vec(0.08, 2.5, 0.08), components=[mesh("cube", STEEL)])
             for n, (x, z) in enumerate(((-1.95, 0.62), (1.95, 0.62), (-1.95, -0.5), (1.95, -0.5)))]
    return obj("GlassShelter", components=[SHELTER_BOX], children=posts + [
        obj("Roof", vec(0, 2.55, 0.05), scale=vec(4.4, 0.1, 1.7), components=[mesh("cube", [0.22, 0.24, 0.27, 1])]),
        obj("Back", vec(0, 1.35, 0.62), scale=vec(3.8, 1.9, 0.04), components=[mesh("cube", GLASS, shadows=False)]),
        obj("Side", vec(-1.95, 1.35, 0.06), scale=vec(0.04, 1.9, 1.05), components=[mesh("cube", GLASS, shadows=False)]),
        obj("Poster", vec(1.95, 1.3, 0.06), scale=vec(0.1, 1.8, 1.05), components=[mesh("cube", [0.98, 0.9, 0.7, 1])]),
        obj("Seat", vec(-0.3, 0.5, 0.35), scale=vec(2.6, 0.06, 0.36), components=[mesh("cube", STEEL)]),
        obj("Bin", vec(-2.5, 0, 0.3), components=[mesh("litterbin", [0.16, 0.32, 0.22, 1])]),
    ] + stop_sign())


def canopy_shelter():
    """A canopy sloping back over a bench, a map board at its back."""
    return obj("CanopyShelter", components=[SHELTER_BOX], children=[
        obj("Roof", vec(0, 2.6, 0.1), vec(-8, 0, 0), scale=vec(4.3, 0.1, 1.8),
            components=[mesh("cube", [0.85, 0.5, 0.15, 1])]),
        obj("PostL", vec(-1.8, 1.3, 0.65), scale=vec(0.12, 2.6, 0.12), components=[mesh("cube", STEEL)]),
        obj("PostR", vec(1.8, 1.3, 0.65), scale=vec(0.12, 2.6, 0.12), components=[mesh("cube", STEEL)]),
        obj("Back", vec(0, 1.5, 0.65), scale=vec(3.5, 1.5, 0.06), components=[mesh("cube", [0.85, 0.85, 0.82, 1])]),
        obj("Map", vec(0.9, 1.6, 0.61), scale=vec(1.1, 0.8, 0.02), components=[mesh("cube", [0.35, 0.55, 0.4, 1])]),
        obj("Bench", vec(-0.5, 0, 0.15), components=[mesh("bench", [0.55, 0.36, 0.2, 1])]),
    ] + stop_sign())


SHELTER_STYLES = ["Shelter", "GlassShelter", "CanopyShelter"]


def shelter_style(point):
    """A stop's shelter style, from where it stands, so neighbouring stops differ."""
    return SHELTER_STYLES[int(point[0] * 7 + point[1] * 13) % len(SHELTER_STYLES)]


# The tag of the city's fixed solids a bus can meet: buildings, walls, rails, lamp posts, shelters,
# benches and other street furniture, tree trunks. A blow to one costs health, a brush is only heard.
SOLID = "solid"
SOLID_PREFABS = ["Lamp"] + SHELTER_STYLES
# Solid too, but what a bus rolls over rather than runs into: the wheels meet it, not the body.
GROUND_LEVEL_SOLIDS = {"Ground", "Kerb"}


def tag_solids(nodes):
    """Tags every untagged object under `nodes` that has a solid collider as one of the city's solids."""
    for node in nodes:
        solid = any(c.get("type") == "BoxCollider" and not c.get("isTrigger") for c in node.get("components", []))
        if solid and "tag" not in node and node.get("name") not in GROUND_LEVEL_SOLIDS:
            node["tag"] = SOLID
        tag_solids(node.get("children", []))
    return nodes


def simple_prefabs():
    prefabs = street_prefabs()
    tag_solids([prefabs[name] for name in SOLID_PREFABS])
    return prefabs


def street_prefabs():
    return {
        "TrafficCar": car_prefab("TrafficCar", moving=True),
        "ParkedCar": car_prefab("ParkedCar", moving=False),
        "Cone": obj("Cone", tag="obstacle", components=[box(vec(0.5, 0.75, 0.5), center=vec(0, 0.375, 0))],
                    children=[obj("Shape", vec(0, 0.375, 0), scale=vec(0.45, 0.75, 0.45),
                                  components=[mesh("cone", [1.0, 0.45, 0.05, 1])])]),
        "Barrier": obj("Barrier", tag="obstacle", components=[box(vec(3.0, 1.1, 0.4), center=vec(0, 0.55, 0))],
                       children=[
                           obj("Board", vec(0, 0.85, 0), scale=vec(3.0, 0.35, 0.12),
                               components=[mesh("cube", [0.95, 0.1, 0.1, 1])]),
                           obj("LegL", vec(-1.3, 0.35, 0), scale=vec(0.12, 0.7, 0.4),
                               components=[mesh("cube", [0.9, 0.9, 0.9, 1])]),
                           obj("LegR", vec(1.3, 0.35, 0), scale=vec(0.12, 0.7, 0.4),
                               components=[mesh("cube", [0.9, 0.9, 0.9, 1])]),
                       ]),
        "Lamp": obj("Lamp", components=[box(vec(0.3, 6.0, 0.3), center=vec(0, 3.0, 0))], children=[
            obj("Pole", vec(0, 3.0, 0), scale=vec(0.18, 3.0, 0.18), components=[mesh("cylinder", [0.25, 0.27, 0.3, 1])]),
            obj("Head", vec(0, 6.1, 0), scale=vec(0.6, 0.3, 0.6), components=[mesh("sphere", [1.0, 0.95, 0.7, 1])]),
        ]),
        "Shelter": obj("Shelter", components=[SHELTER_BOX], children=[
            obj("Roof", vec(0, 2.6, 0), scale=vec(4.2, 0.12, 1.6), components=[mesh("cube", [0.2, 0.5, 0.3, 1])]),
            obj("Back", vec(0, 1.3, 0.65), scale=vec(4.0, 2.4, 0.08), components=[mesh("cube", [0.7, 0.85, 0.9, 1])]),
            obj("Bench", vec(0, 0.45, 0.3), scale=vec(3.0, 0.1, 0.5), components=[mesh("cube", [0.5, 0.35, 0.2, 1])]),
        ] + stop_sign()),
        "GlassShelter": glass_shelter(),
        "CanopyShelter": canopy_shelter(),
    }


# ---------------------------------------------------------------- the street grid


def in_route_grid(node):
    return 0 <= node[0] <= ROUTE_MAX and 0 <= node[1] <= ROUTE_MAX


def right_block(a, d):
    """The (column, row) of the block on the right-hand kerb of the segment from crossing a along d."""
    mid = add(node_pos(a), d, BLOCK / 2)
    cell = add(mid, right_of(d), BLOCK / 2)
    return int(cell[0] // BLOCK), int(cell[1] // BLOCK)


def right_block_exists(a, d):
    """True when a block lines the right-hand kerb of the segment from crossing a along d."""
    return all(0 <= k < GRID - 1 for k in right_block(a, d))


# ---------------------------------------------------------------- districts

# The city's four quarters, split at the streets through crossing DISTRICT_SPLIT: each has its
# own buildings (see city_blocks), and its own corner of the route grid, DISTRICT_SPLIT blocks a
# side, whose streets it shares with its neighbours along the split.
DISTRICT_SPLIT = 2
DISTRICT_CORNERS = {"OldTown": (0, 0), "Gardens": (0, DISTRICT_SPLIT), "Docks": (DISTRICT_SPLIT, 0),
                    "Downtown": (DISTRICT_SPLIT, DISTRICT_SPLIT)}


def district_of_block(i, j):
    west, south = i < DISTRICT_SPLIT, j < DISTRICT_SPLIT
    return {(True, True): "OldTown", (True, False): "Gardens", (False, True): "Docks",
            (False, False): "Downtown"}[(west, south)]


def district_has_crossing(district, node):
    x0, z0 = DISTRICT_CORNERS[district]
    return x0 <= node[0] <= x0 + DISTRICT_SPLIT and z0 <= node[1] <= z0 + DISTRICT_SPLIT


# The districts each level drives through, by level number: the first three in the old town, then
# one district at a time with drives across to the next, and at the end across the city. A level
# starts and picks up in its first district and drops off in its last.
LEVEL_DISTRICTS = [
    ("OldTown",), ("OldTown",), ("OldTown",), ("Gardens",), ("OldTown", "Gardens"),
    ("Gardens",), ("Docks",), ("OldTown", "Docks"), ("Downtown",), ("Gardens", "Downtown"),
    ("Docks", "Downtown"), ("Downtown",), ("Downtown", "Docks"), ("Gardens", "Docks"), ("OldTown", "Downtown"),
]
MIN_DRIVE_IN_DISTRICT = 150  # metres: a level drives through each of its districts, not past them
SHORT_LEVELS = 3  # the first levels' routes are short
# Route lengths in metres: the short levels', a level's in one district, across districts.
ROUTE_LENGTHS = {0: (250, 520), 1: (380, 900), 2: (450, 1100)}


def neighbours(node, heading, allowed):
    """Ways on from a crossing reached along `heading`: straight, left and right, never back."""
    for turn in (heading, left_of(heading), right_of(heading)):
        nxt = (node[0] + turn[0], node[1] + turn[1])
        if allowed(nxt):
            yield turn, nxt


def plan(from_node, heading, to_node, out_dir, allowed):
    """Crossings from `from_node` (reached along `heading`) until leaving `to_node` along out_dir."""
    start = (from_node, heading)
    queue = [(0, 0, start, [])]
    seen = set()
    counter = 0
    while queue:
        cost, _, state, turns = heapq.heappop(queue)
        if state in seen:
            continue
        seen.add(state)
        node, head = state
        if node == to_node and out_dir != (-head[0], -head[1]):
            return turns + [(node, head, out_dir)]
        for turn, nxt in neighbours(node, head, allowed):
            counter += 1
            penalty = 0 if turn == head else 30
            heapq.heappush(queue, (cost + BLOCK + penalty, counter, (nxt, turn), turns + [(node, head, turn)]))
    return None


def lane_point(node, d, t):
    """The right-hand lane's middle, t metres from crossing `node` along direction d."""
    return add(add(node_pos(node), d, t), right_of(d), LANE)


def turn_points(node, head, out):
    centre = node_pos(node)
    if out == head:
        return [add(centre, right_of(head), LANE)]
    p = add(add(centre, right_of(head), LANE), right_of(out), LANE)
    turning_right = out == right_of(head)
    entry = add(p, head, -TURN_RADIUS)
    exit_ = add(p, out, TURN_RADIUS)
    side = right_of(head) if turning_right else left_of(head)
    arc_centre = add(entry, side, TURN_RADIUS)
    points = [entry]
    for fraction in (1 / 3, 2 / 3):
        angle = fraction * math.pi / 2
        # From the arc centre the entry lies at -side; sweep towards +head.
        points.append(add(add(arc_centre, side, -TURN_RADIUS * math.cos(angle)), head, TURN_RADIUS * math.sin(angle)))
    points.append(exit_)
    return points


def densify(points, step=25.0):
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        pieces = max(1, int(length // step))
        for i in range(1, pieces + 1):
            out.append((a[0] + (b[0] - a[0]) * i / pieces, a[1] + (b[1] - a[1]) * i / pieces))
    return out


def route_length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def leg(from_node, heading, turns_to, out_dir, allowed):
    turns = plan(from_node, heading, turns_to, out_dir, allowed)
    if turns is None:
        return None
    points = []
    for node, head, out in turns:
        points += turn_points(node, head, out)
    return points


def segment_choices(district=None):
    """Every (crossing, direction) whose segment lies in the route grid with a block on its right;
    with a district, only those whose both crossings and right-hand block belong to it."""
    out = []
    for x in range(ROUTE_MAX + 1):
        for z in range(ROUTE_MAX + 1):
            for d in DIRS.values():
                b = (x + d[0], z + d[1])
                if not (in_route_grid(b) and right_block_exists((x, z), d)):
                    continue
                if district and not (district_has_crossing(district, (x, z)) and district_has_crossing(district, b)
                                     and district_of_block(*right_block((x, z), d)) == district):
                    continue
                out.append(((x, z), d))
    return out


def street_of(segment):
    """A segment without its direction: the two kerbs of one stretch of street."""
    (x, z), d = segment
    return frozenset({(x, z), (x + d[0], z + d[1])})


def length_in(district, points):
    """Metres of the route on the district's streets, its border streets included."""
    x0, z0 = (c * BLOCK - HALF_STREET for c in DISTRICT_CORNERS[district])
    reach = DISTRICT_SPLIT * BLOCK + 2 * HALF_STREET

    def inside(p):
        return x0 <= p[0] <= x0 + reach and z0 <= p[1] <= z0 + reach
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]) if inside(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)))


def drives_twice(points):
    """True when the route comes back along a lane it drove before: the way to the stop would be
    ambiguous there, and the drive dull."""
    samples = densify(points, step=4.0)
    return any(math.dist(a, b) < 2.5 for i, a in enumerate(samples) for b in samples[i + 15:])


def plan_level(number, used_streets):
    """A level's route: its start and pick-up stop in its first district, its drop-off stop in its
    last; a level of one district keeps its whole route inside it. No two levels' stops share a
    stretch of street."""
    districts = LEVEL_DISTRICTS[number - 1]
    first, last = districts[0], districts[-1]
    if len(districts) == 1:
        def allowed(node):
            return in_route_grid(node) and district_has_crossing(first, node)
    else:
        allowed = in_route_grid
    starts = segment_choices(first)
    picks = [s for s in starts if street_of(s) not in used_streets]
    drops = [s for s in segment_choices(last) if street_of(s) not in used_streets]
    limits = ROUTE_LENGTHS[min(len(districts), 2) if number > SHORT_LEVELS else 0]
    for _ in range(4000):
        start_seg = rng.choice(starts)
        pick_seg = rng.choice(picks)
        drop_seg = rng.choice(drops)
        if len({street_of(start_seg), street_of(pick_seg), street_of(drop_seg)}) < 3:
            continue
        start_t = rng.uniform(20, 35)
        pick_t = rng.uniform(40, 60)
        drop_t = rng.uniform(40, 60)
        a, d = start_seg
        start = lane_point(a, d, start_t)
        first_leg = leg((a[0] + d[0], a[1] + d[1]), d, *pick_seg, allowed)
        second_leg = leg((pick_seg[0][0] + pick_seg[1][0], pick_seg[0][1] + pick_seg[1][1]), pick_seg[1],
                         *drop_seg, allowed)
        if first_leg is None or second_leg is None:
            continue
        pick = lane_point(*pick_seg, pick_t)
        drop = lane_point(*drop_seg, drop_t)
        points = [start] + first_leg + [pick] + second_leg + [drop]
        length = route_length(points)
        if not limits[0] <= length <= limits[1] or drives_twice(points):
            continue
        if any(length_in(district, points) < MIN_DRIVE_IN_DISTRICT for district in districts):
            continue
        used_streets.update({street_of(pick_seg), street_of(drop_seg)})
        return dict(start=(start, d), pick=(pick, pick_seg[1]), drop=(drop, drop_seg[1]),
                    points=densify(points), length=length, pick_index=len([start] + first_leg))
    raise RuntimeError("no route found for level %d" % number)


def distance_to_route(p, samples):
    return min(math.dist(p, s) for s in samples)


def route_samples(points):
    return densify(points, step=2.0)


# ---------------------------------------------------------------- city content


# What each district's buildings look like: their colours (each a building's base tint, varied a
# little per building), and the menu pictures' sky behind them.
DISTRICT_LOOKS = {
    "Downtown": dict(label="DOWNTOWN", sky=[0.45, 0.6, 0.82, 1],
                     colours=[(0.55, 0.65, 0.78), (0.42, 0.47, 0.53), (0.72, 0.76, 0.8), (0.35, 0.45, 0.6),
                              (0.6, 0.58, 0.55)]),
    "OldTown": dict(label="OLD TOWN", sky=[0.95, 0.8, 0.6, 1],
                    colours=[(0.92, 0.72, 0.35), (0.82, 0.45, 0.3), (0.92, 0.62, 0.62), (0.96, 0.9, 0.74),
                             (0.6, 0.76, 0.86), (0.62, 0.78, 0.55)]),
    "Gardens": dict(label="GARDENS", sky=[0.62, 0.82, 0.95, 1],
                    colours=[(0.96, 0.96, 0.93), (0.93, 0.87, 0.74), (0.72, 0.42, 0.32), (0.85, 0.82, 0.78)]),
    "Docks": dict(label="DOCKS", sky=[0.66, 0.7, 0.74, 1],
                  colours=[(0.7, 0.36, 0.24), (0.36, 0.5, 0.66), (0.42, 0.58, 0.44), (0.86, 0.8, 0.62)]),
}
ROOF_COLOURS = [(0.6, 0.24, 0.17), (0.45, 0.2, 0.15), (0.35, 0.33, 0.36)]
CONTAINER_COLOURS = [(0.8, 0.2, 0.15), (0.15, 0.35, 0.7), (0.15, 0.55, 0.3), (0.95, 0.55, 0.1), (0.85, 0.85, 0.8)]
LAWN = [0.3, 0.58, 0.28, 1]
INNER = BLOCK - 2 * HALF_STREET  # a block's width inside its kerbs


def shade_of(tint, low, high):
    shade = rng.uniform(low, high)
    return [rnd(min(1, shade * c)) for c in tint] + [1]


GABLE_INSET = 0.05


def gable_roof(name, centre, top, frontage, depth, along_x, colour):
    """A ridge roof over a house: a box turned 45 degrees about the ridge, sunk so a low gable shows.
    Its ends stand a little inside the house's end walls: in their plane, the two would flicker."""
    side = depth / math.sqrt(2)
    rotation = vec(45, 0, 0) if along_x else vec(0, 0, 45)
    ridge = frontage - 2 * GABLE_INSET
    size = (ridge, side, side) if along_x else (side, side, ridge)
    return obj(name, vec(centre[0], top - 0.2 * depth, centre[1]), rotation, vec(*size), [mesh("rooftiles", colour)])


TREE_GREENS = [(0.22, 0.5, 0.2), (0.3, 0.55, 0.17), (0.15, 0.42, 0.19), (0.38, 0.52, 0.2), (0.24, 0.46, 0.27)]


def tree_look(x, z, size):
    """A tree's turn, shape and green: drawn from where it stands, on a generator of its own, so the
    city's other draws stay as they were."""
    looks = random.Random("tree %.2f %.2f" % (x, z))
    spread, rise = looks.uniform(0.85, 1.15), looks.uniform(0.9, 1.15)
    green = [rnd(min(1, c * looks.uniform(0.9, 1.1))) for c in looks.choice(TREE_GREENS)] + [1]
    return vec(0, rnd(looks.uniform(0, 360)), 0), (spread, rise), vec(size * spread, size * rise, size * spread), green


def tree(name, x, z, size):
    """A tree with a solid trunk: a bus that mounts the kerb stops at it. The trunk's collider is
    0.4 m by 2.5 m times `size`, whatever the tree's own shape."""
    rotation, (spread, rise), scale, green = tree_look(x, z, size)
    trunk = box([rnd(0.4 / spread), rnd(2.5 / rise), rnd(0.4 / spread)], center=[0, rnd(1.25 / rise), 0])
    return obj(name, vec(x, KERB_HEIGHT, z), rotation, scale, components=[mesh("tree", green), trunk])


def downtown_block():
    """Towers of steel and glass, some on a podium, set 4 m back from the kerb."""
    usable = INNER - 8
    cols, rows = 2, rng.choice([2, 3])
    w, dpt = usable / cols, usable / rows
    out = []
    for c in range(cols):
        for r in range(rows):
            x, z = -usable / 2 + w * (c + 0.5), -usable / 2 + dpt * (r + 0.5)
            h = rng.uniform(30, 62)
            colour = shade_of(rng.choice(DISTRICT_LOOKS["Downtown"]["colours"]), 0.85, 1.1)
            n = c * rows + r
            if rng.random() < 0.5:
                podium = rng.uniform(7, 10)
                out.append(solid_box("Podium%d" % n, vec(x, KERB_HEIGHT + podium / 2, z), (w - 3, podium, dpt - 3),
                                     shade_of((0.5, 0.5, 0.52), 0.9, 1.1), kind="building"))
                out.append(solid_box("Tower%d" % n, vec(x, KERB_HEIGHT + h / 2, z), ((w - 3) * 0.65, h, (dpt - 3) * 0.65),
                                     colour, kind="building"))
            else:
                out.append(solid_box("Tower%d" % n, vec(x, KERB_HEIGHT + h / 2, z), (w - 4, h, dpt - 4), colour,
                                     kind="building"))
    return out


def old_town_block():
    """Narrow houses of two to three storeys in colours, shoulder to shoulder round a courtyard,
    under ridge roofs."""
    edge = INNER / 2 - 5.5  # the houses' fronts, behind the pavement
    depth = 12
    out = []
    colours = DISTRICT_LOOKS["OldTown"]["colours"]
    roof = list(rng.choice(ROOF_COLOURS)) + [1]
    # Four a side along the blocks' x-running streets; two between them along the z-running ones.
    rows = [(True, side, 4, 2 * edge) for side in (-1, 1)] + [(False, side, 2, 2 * edge - 2 * depth) for side in (-1, 1)]
    for along_x, side, count, span in rows:
        frontage = span / count
        for k in range(count):
            u = -span / 2 + frontage * (k + 0.5)
            v = side * (edge - depth / 2)
            x, z = (u, v) if along_x else (v, u)
            h = rng.uniform(7, 12)
            n = len(out) // 2
            size = (frontage - 0.6, h, depth) if along_x else (depth, h, frontage - 0.6)
            out.append(solid_box("House%d" % n, vec(x, KERB_HEIGHT + h / 2, z), size,
                                 shade_of(rng.choice(colours), 0.9, 1.05), kind="building"))
            out.append(gable_roof("Roof%d" % n, (x, z), KERB_HEIGHT + h, frontage - 0.6, depth, along_x, roof))
    out.append(tree("Tree0", rng.uniform(-6, 6), rng.uniform(-6, 6), 1.2))
    return out


def gardens_block():
    """Detached houses on lawns among trees; now and then a park with a pond."""
    out = [visual_box("Lawn", vec(0, KERB_HEIGHT + 0.01, 0), (INNER - 4, 0.02, INNER - 4), LAWN, kind="grass")]
    # 8 m or more in from the kerb: a stop's shelter stands in front of them.
    spots = [(-30, 0), (30, 0), (0, -30), (0, 30), (-30, -30), (30, 30), (-30, 30), (30, -30)]
    if rng.random() < 0.25:
        out.append(visual_box("Pond", vec(0, KERB_HEIGHT + 0.03, 0), (30, 0.02, 22), [0.25, 0.45, 0.65, 1]))
        spots += [(-20, 20), (20, -20), (-20, -20), (20, 20)]
    else:
        for n, (qx, qz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
            x, z = qx * 17 + rng.uniform(-2, 2), qz * 17 + rng.uniform(-2, 2)
            h = rng.uniform(5.5, 8)
            along_x = rng.random() < 0.5
            frontage, depth = 12, 9
            size = (frontage, h, depth) if along_x else (depth, h, frontage)
            out.append(solid_box("House%d" % n, vec(x, KERB_HEIGHT + h / 2, z), size,
                                 shade_of(rng.choice(DISTRICT_LOOKS["Gardens"]["colours"]), 0.92, 1.05),
                                 kind="building"))
            out.append(gable_roof("Roof%d" % n, (x, z), KERB_HEIGHT + h, frontage, depth, along_x,
                                  list(rng.choice(ROOF_COLOURS)) + [1]))
    for n, (x, z) in enumerate(spots):
        out.append(tree("Tree%d" % n, x + rng.uniform(-3, 3), z + rng.uniform(-3, 3), rng.uniform(1.0, 1.5)))
    return out


def docks_block():
    """A concrete yard with a long shed under a barrel roof, its doors to the street and the
    yard, rows of container stacks, and a crane or a chimney over it all."""
    out = [visual_box("Yard", vec(0, KERB_HEIGHT + 0.01, 0), (INNER - 2, 0.02, INNER - 2), [0.52, 0.52, 0.5, 1])]
    usable = INNER - 8
    # 7 m back from the kerb, so a stop's shelter stands clear of the shed's wall.
    shed_length, shed_depth, h = INNER - 14, 28, rng.uniform(9, 13)
    side = rng.choice([-1, 1])
    shed_z = side * (shed_length / 2 - shed_depth / 2)
    out.append(solid_box("Shed", vec(0, KERB_HEIGHT + h / 2, shed_z), (shed_length, h, shed_depth),
                         shade_of(rng.choice(DISTRICT_LOOKS["Docks"]["colours"]), 0.95, 1.1)))
    out.append(obj("ShedRoof", vec(0, KERB_HEIGHT + h, shed_z), vec(0, 0, 90), vec(5, shed_length, shed_depth),
                   [mesh("cylinder", [0.6, 0.62, 0.64, 1])]))
    for face in (-1, 1):
        for k, x in enumerate((-22, 0, 22)):
            out.append(visual_box("Door%d" % (len(out)), vec(x, KERB_HEIGHT + 3.2, shed_z + face * (shed_depth / 2 + 0.1)),
                                  (8, 6.4, 0.3), [0.28, 0.3, 0.32, 1]))
    # Stacks of one to three containers in two rows along the yard's open side.
    for k in range(8):
        x = -usable / 2 + 7 + (k % 4) * 14.5
        z = -side * (usable / 2 - 3 - (k // 4) * 7)
        stack = rng.randint(1, 3)
        out.append(solid_box("Containers%d" % k, vec(x, KERB_HEIGHT + stack * 1.3, z), (12.2, stack * 2.6, 2.6),
                             shade_of(rng.choice(CONTAINER_COLOURS), 0.85, 1.0)))
    x, z = usable / 2 - 5, -side * 18
    if rng.random() < 0.5:
        out.append(solid_box("CraneTower", vec(x, KERB_HEIGHT + 17, z), (2.4, 34, 2.4), [0.95, 0.75, 0.1, 1]))
        out.append(visual_box("CraneJib", vec(x - 12, KERB_HEIGHT + 34, z), (36, 1.6, 1.6), [0.95, 0.75, 0.1, 1]))
        out.append(visual_box("CraneWeight", vec(x + 5, KERB_HEIGHT + 33, z), (4, 2.4, 2.4), [0.35, 0.35, 0.38, 1]))
    else:
        out.append(solid_box("Chimney", vec(x, KERB_HEIGHT + 16, z), (3.4, 32, 3.4), [0.55, 0.28, 0.2, 1],
                             kind="cylinder"))
        out.append(visual_box("ChimneyBand", vec(x, KERB_HEIGHT + 29, z), (3.5, 1.2, 3.5), [0.95, 0.95, 0.95, 1]))
    return out


DISTRICT_BLOCKS = {"Downtown": downtown_block, "OldTown": old_town_block, "Gardens": gardens_block,
                   "Docks": docks_block}


def city_blocks():
    """The blocks, grouped by district, and the places of the lamps along their kerbs."""
    groups = {name: [] for name in DISTRICT_BLOCKS}
    lamps = []
    for i in range(GRID - 1):
        for j in range(GRID - 1):
            cx, cz = i * BLOCK + BLOCK / 2, j * BLOCK + BLOCK / 2
            district = district_of_block(i, j)
            children = [solid_box("Kerb", vec(0, KERB_HEIGHT / 2, 0), (INNER, KERB_HEIGHT, INNER), [0.62, 0.62, 0.6, 1],
                                  kind="paving")]
            children += DISTRICT_BLOCKS[district]()
            groups[district].append(obj("Block_%d_%d" % (i, j), vec(cx, 0, cz), children=children))
            # Lamps along the kerb, every 30 m, 1 m in from its edge.
            for side in range(4):
                for k in range(3):
                    along = -30 + 30 * k
                    edge = INNER / 2 - 1
                    offsets = [(along, edge), (edge, along), (along, -edge), (-edge, along)]
                    lx, lz = offsets[side]
                    lamps.append((cx + lx, cz + lz))
    return [obj(name, children=blocks) for name, blocks in groups.items()], lamps


def street_surfaces(extent, span):
    """The asphalt, a strip along each street: none of it lies hidden under the blocks' pavements.
    The outermost strips reach out to the grass."""
    margin = (span - extent) / 2 - HALF_STREET
    strips = []
    for k in range(GRID):
        outward = -1 if k == 0 else 1 if k == GRID - 1 else 0
        width = 2 * HALF_STREET + (margin if outward else 0)
        middle = k * BLOCK + outward * margin / 2
        strips.append(visual_box("AlongX%d" % k, vec(extent / 2, 0.008, middle), (span, 0.01, width),
                                 [0.22, 0.22, 0.24, 1], kind="asphalt"))
        strips.append(visual_box("AlongZ%d" % k, vec(middle, 0.008, extent / 2), (width, 0.01, span),
                                 [0.22, 0.22, 0.24, 1], kind="asphalt"))
    return strips


def street_markings():
    marks = []
    for k in range(GRID):
        for m in range(GRID - 1):
            start = m * BLOCK + HALF_STREET + 2
            length = BLOCK - 2 * HALF_STREET - 4
            mid = start + length / 2
            marks.append(visual_box("LineX_%d_%d" % (k, m), vec(mid, 0.01, k * BLOCK), (length, 0.02, 0.2),
                                    [0.95, 0.85, 0.2, 1]))
            marks.append(visual_box("LineZ_%d_%d" % (k, m), vec(k * BLOCK, 0.01, mid), (0.2, 0.02, length),
                                    [0.95, 0.85, 0.2, 1]))
    return marks


def grass_around(centre, outer, inner):
    """The ground's grass, a square frame around the streets: none of it lies hidden under them."""
    band = (outer - inner) / 2
    reach = inner / 2 + band / 2
    sides = [("North", (0, reach), (outer, band)), ("South", (0, -reach), (outer, band)),
             ("East", (reach, 0), (band, inner)), ("West", (-reach, 0), (band, inner))]
    return [visual_box(name, vec(centre + dx, -0.5, centre + dz), (w, 1, d), [0.3, 0.5, 0.25, 1], kind="grass")
            for name, (dx, dz), (w, d) in sides]


def hills():
    """Hills ring the city beyond its outer streets: driving into one ends the level."""
    out = []
    lo, hi = -75, (GRID - 1) * BLOCK + 75
    spots = []
    for k in range(8):
        t = -40 + k * ((GRID - 1) * BLOCK + 80) / 7
        spots += [(t, lo), (t, hi), (lo, t), (hi, t)]
    for n, (x, z) in enumerate(spots):
        height = rng.uniform(18, 34)
        out.append(obj("Hill%02d" % n, vec(x, 0, z), scale=vec(70, height, 70), tag="hill", components=[
            mesh("hill", [0.35, 0.55, 0.25, 1]), {"type": "MeshCollider", "mesh": "sphere"}]))
    return out


def edge_barrier(extent, span):
    """A guard rail round the city, on the grass just past the outer streets' asphalt: a bus that
    overshoots a corner at the edge meets it long before it could roll onto a hill."""
    reach = span / 2 + 4
    centre = extent / 2
    length = 2 * reach + 0.4
    sides = [("North", (0, reach), (length, 0.4)), ("South", (0, -reach), (length, 0.4)),
             ("East", (reach, 0), (0.4, length)), ("West", (-reach, 0), (0.4, length))]
    out = []
    for name, (dx, dz), (w, d) in sides:
        out.append(obj("Rail" + name, vec(centre + dx, 0.65, centre + dz), scale=vec(w, 1.3, d),
                       components=[mesh("cube", [0.85, 0.12, 0.1, 1]), box([1, 1, 1])]))
        out.append(visual_box("Band" + name, vec(centre + dx, 1.1, centre + dz), (w + 0.02, 0.2, d + 0.02),
                              [0.95, 0.95, 0.95, 1]))
    return out


# ---------------------------------------------------------------- street furniture

# What stands on the pavements: its mesh, its collider's size (centred over its foot), the
# colours it comes in and whether it casts a shadow (a post's or a bin's is not worth drawing).
FURNITURE = {
    "bench": ((1.8, 0.95, 0.6), [[0.55, 0.36, 0.2, 1], [0.2, 0.38, 0.26, 1], [0.45, 0.45, 0.47, 1]], True),
    "litterbin": ((0.55, 0.95, 0.55), [[0.16, 0.32, 0.22, 1], [0.13, 0.13, 0.14, 1], [0.2, 0.3, 0.6, 1]], False),
    "streetsign": ((0.2, 2.6, 0.2), [[0.1, 0.25, 0.6, 1], [0.1, 0.4, 0.25, 1]], False),
    "roadsign": ((0.2, 2.45, 0.2), [[0.8, 0.1, 0.08, 1], [0.12, 0.3, 0.75, 1]], False),
    "bollard": ((0.2, 0.9, 0.2), [[0.2, 0.2, 0.22, 1], [0.45, 0.12, 0.1, 1]], False),
    "planter": ((1.2, 1.1, 1.2), [[0.62, 0.6, 0.56, 1], [0.5, 0.42, 0.36, 1]], True),
    "postbox": ((0.5, 1.3, 0.5), [[0.75, 0.08, 0.06, 1], [0.95, 0.72, 0.1, 1]], False),
}
FURNITURE_CORNER_GAP = 12    # metres kept clear at a block's corners, where buses turn and lights stand
FURNITURE_STOP_GAP = 16      # and round a stop, where its people wait and walk
# Its own generator, so the rest of the city comes out as it did before the furniture.
furniture_rng = random.Random(SEED + 1)


def furniture_piece(kind, block_centre, outward, along, inset, facing):
    """One piece `inset` metres in from a block's kerb, `along` metres along that side, its -z
    (a bench's seat, a sign's face) turned to `facing`."""
    size, colours, shadows = FURNITURE[kind]
    tangent = right_of(outward)
    reach = (BLOCK - 2 * HALF_STREET) / 2 - inset
    x = block_centre[0] + tangent[0] * along + outward[0] * reach
    z = block_centre[1] + tangent[1] * along + outward[1] * reach
    yaw = HEADING_DEGREES[dir_name((-facing[0], -facing[1]))]
    return (x, z), obj(kind, vec(x, KERB_HEIGHT, z), vec(0, yaw, 0), components=[
        mesh(kind, furniture_rng.choice(colours), shadows=shadows), box(vec(*size), center=vec(0, size[1] / 2, 0))])


def side_furniture(block_centre, outward):
    """What one side of a block has: a bench or two facing the street, often with a bin beside the
    first, now and then planters by the buildings, a street name sign near a corner, a traffic
    sign facing the oncoming cars, bollards along the kerb or a post box. Each piece costs the
    software renderer its corners in every frame it is in view, so a side has a handful."""
    drive = left_of(outward)  # the near lane's traffic keeps the kerb on its right
    oncoming = (-drive[0], -drive[1])
    pieces = []
    benches = furniture_rng.sample([-20, -10, 10, 20], 1 if furniture_rng.random() < 0.7 else 2)
    for along in benches:
        pieces.append(furniture_piece("bench", block_centre, outward, along, 3.6, outward))
    if furniture_rng.random() < 0.6:
        pieces.append(furniture_piece("litterbin", block_centre, outward, benches[0] + 1.5, 3.6, outward))
    if furniture_rng.random() < 0.25:
        for along in (-25, 25):
            pieces.append(furniture_piece("planter", block_centre, outward, along, 4.6, outward))
    end = furniture_rng.choice([-1, 1])
    if furniture_rng.random() < 0.5:
        pieces.append(furniture_piece("streetsign", block_centre, outward, end * 28, 0.6, outward))
    if furniture_rng.random() < 0.25:
        pieces.append(furniture_piece("roadsign", block_centre, outward, -end * 27, 0.5, oncoming))
    if furniture_rng.random() < 0.12:
        start = furniture_rng.choice([-8, 4])
        for k in range(4):
            pieces.append(furniture_piece("bollard", block_centre, outward, start + 1.5 * k, 0.4, outward))
    elif furniture_rng.random() < 0.4:
        pieces.append(furniture_piece("postbox", block_centre, outward, furniture_rng.choice([-5, 5]), 1.0, outward))
    return pieces


def street_furniture(stop_points, lamp_spots):
    """Furniture along every block's pavements, none of it at a stop, on a lamp or near a corner."""
    out = []
    for i in range(GRID - 1):
        for j in range(GRID - 1):
            centre = (i * BLOCK + BLOCK / 2, j * BLOCK + BLOCK / 2)
            for outward in DIRS.values():
                for spot, piece in side_furniture(centre, outward):
                    if min(math.dist(spot, s) for s in stop_points) < FURNITURE_STOP_GAP:
                        continue
                    if min(math.dist(spot, lamp) for lamp in lamp_spots) < 1.5:
                        continue
                    piece["name"] = "%s%03d" % (piece["name"].capitalize(), len(out))
                    out.append(piece)
    return out


def contact_shadows(blocks):
    """The darkening of the pavement round each building's foot, under the building's own name."""
    for block in blocks:
        feet = []
        for child in block["children"]:
            renderer = next((c for c in child.get("components", []) if c["type"] == "MeshRenderer"), None)
            if not renderer or renderer["mesh"] != "building":
                continue
            x, _, z = child["position"]
            width, _, depth = child["scale"]
            feet.append(obj(child["name"] + "Foot", vec(x, KERB_HEIGHT + 0.015, z), child.get("rotation"),
                            vec(width, 1, depth), [mesh("contactshadow", [0, 0, 0, 0.6], shadows=False)]))
        block["children"] += feet


def traffic():
    """Cars shuttling on the two traffic streets, which no level's route uses."""
    lanes = []
    far = (GRID - 1) * BLOCK
    runs = [
        ((far + LANE, 25), (far + LANE, far - 25)),
        ((far - LANE, far - 40), (far - LANE, 40)),
        ((25, far - LANE), (far - 25, far - LANE)),
        ((far - 40, far + LANE), (40, far + LANE)),
    ]
    for n, (a, b) in enumerate(runs):
        name = "Lane%d" % (n + 1)
        lanes.append(obj(name, children=[
            obj("Start", vec(a[0], 0, a[1])),
            obj("End", vec(b[0], 0, b[1])),
            prefab("Car", "TrafficCar", vec(a[0], 0.05, a[1]),
                   override={".": {"CarDriving": {"mt_endPoint": "Traffic/%s/End" % name,
                                                   "mv_startPoint": "Traffic/%s/Start" % name,
                                                   "mf_carSpeed": rnd(rng.uniform(6, 10))}},
                             "Body": {"MeshRenderer": {"color": [rnd(rng.random()), rnd(rng.random()),
                                                                 rnd(rng.random()), 1]}}}),
        ]))
    return obj("Traffic", children=lanes)


# ---------------------------------------------------------------- levels


def stop_frame(point, d):
    """Position and yaw of a stop whose lane point is `point`, facing along d."""
    return point, HEADING_DEGREES[dir_name(d)]


# The object paths of the levels' routes, in level order, for the behaviours that follow the route.
LEVEL_ROUTES = ["Levels/Level%02d/Route" % (i + 1) for i in range(LEVEL_COUNT)]

BEACON_HEIGHT = 70   # taller than any building, so the next stop shows over the roofs
BEACON_FOOT = 7      # metres over the road where the column starts
BEACON_SEEN_THROUGH = 0.3  # how faintly it shows through the buildings in front of it
ARROW_SPACING = 30   # metres between the chevrons painted along a route


def beacon(color):
    """A tall light column and a downward arrow over a stop, as children of its trigger volume
    (whose centre stands 2 m up): they go with the pick-up stop and come with the drop-off stop.
    Both glow, so that they are seen from a level's start at night and through rain and fog."""
    return [
        # From above a bus's roof, so it never hides the bus parked under it.
        obj("Beacon", vec(0, (BEACON_FOOT + BEACON_HEIGHT) / 2 - 2, 0), scale=vec(2.5, BEACON_HEIGHT - BEACON_FOOT, 2.5),
            components=[mesh("cylinder", color[:3] + [0.35], shadows=False, seen_through=BEACON_SEEN_THROUGH,
                             glows=True)]),
        obj("BeaconArrow", vec(0, BEACON_FOOT - 2 + 1.6, 0), vec(180, 0, 0), scale=vec(2.6, 3.2, 2.6),
            components=[mesh("cone", color, shadows=False, seen_through=BEACON_SEEN_THROUGH, glows=True)]),
    ]


def to_local(parent, yaw, point):
    """A ground point in the frame of an object at `parent` (x, z) turned by `yaw` degrees."""
    a = math.radians(yaw)
    dx, dz = point[0] - parent[0], point[1] - parent[1]
    return dx * math.cos(a) - dz * math.sin(a), dx * math.sin(a) + dz * math.cos(a)


def road_arrows(points, parent, parent_yaw, parent_height, color):
    """Chevrons on the road every ARROW_SPACING metres along a leg of the route, pointing the way."""
    samples = route_samples(points)
    out = []
    walked, next_at = 0.0, ARROW_SPACING / 2
    for a, b in zip(samples, samples[1:]):
        walked += math.dist(a, b)
        if walked < next_at or math.dist(b, samples[-1]) < STOP_LENGTH / 2 + 4:
            continue
        next_at += ARROW_SPACING
        heading = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        lx, lz = to_local(parent, parent_yaw, b)
        out.append(chevron("Arrow%02d" % len(out), color, vec(lx, 0.03 - parent_height, lz),
                           vec(0, heading - parent_yaw, 0)))
    return out


def bay_centre(point, d):
    """The middle of a stop's bay: beside the lane point, against the kerb on the lane's right."""
    return add(point, right_of(d), HALF_STREET - LANE - STOP_WIDTH / 2)


KERB_GAUGE_WIDTH = 0.6  # the band by the kerb where a bus's side must stand for the stop to answer


def bay_guide(color):
    """The bay painted on the road round its trigger volume (whose centre stands 2 m up): its
    outline, and along the kerb the gauge, a band as wide as the room a bus may leave to the kerb,
    with a tick every 2 m to judge the gap by."""
    half_w, half_l = STOP_WIDTH / 2, STOP_LENGTH / 2
    line = color[:3] + [0.9]
    parts = [visual_box("OutlineRoad", vec(-half_w, -1.98, 0), (0.15, 0.02, STOP_LENGTH), line),
             visual_box("OutlineFront", vec(0, -1.98, half_l), (STOP_WIDTH, 0.02, 0.15), line),
             visual_box("OutlineBack", vec(0, -1.98, -half_l), (STOP_WIDTH, 0.02, 0.15), line),
             visual_box("KerbGauge", vec(half_w - KERB_GAUGE_WIDTH / 2, -1.985, 0),
                        (KERB_GAUGE_WIDTH, 0.02, STOP_LENGTH), color[:3] + [0.45]),
             visual_box("KerbGaugeEdge", vec(half_w - KERB_GAUGE_WIDTH, -1.98, 0), (0.06, 0.02, STOP_LENGTH),
                        [1, 1, 1, 0.8])]
    for k in range(1, int(STOP_LENGTH / 2)):
        parts.append(visual_box("GaugeTick%02d" % k, vec(half_w - KERB_GAUGE_WIDTH / 2, -1.978, k * 2 - half_l),
                                (KERB_GAUGE_WIDTH, 0.02, 0.08), [1, 1, 1, 0.8]))
    return [obj("BayGuide", children=parts)]


def bus_bay():
    return {"type": "BusBay", "kerbOffset": STOP_WIDTH / 2, "length": STOP_LENGTH}


TURN_BACK_COLOUR = [1.0, 0.55, 0.15, 1]
WAY_BACK_CHEVRONS = 6


def chevron(name, color, position=None, rotation=None, size=2):
    """An arrow painted on the road, two bars meeting at its tip, pointing along the object's +z. The
    paint glows, as the beacon does: the route shows at night and through rain and fog."""
    bars = [obj(side, vec(x, 0, 0.3), vec(0, yaw, 0), scale=vec(0.35, 0.02, 1.84),
                components=[mesh("cube", color, shadows=False, glows=True)])
            for side, x, yaw in (("Left", -0.6, 40.6), ("Right", 0.6, -40.6))]
    return obj(name, position, rotation, scale=vec(size, 1, size), children=bars)


def way_back():
    """Chevrons that WayBackArrows lays on the road back to a stop the bus has driven past."""
    # Larger than the route's: they are what a driver who missed the stop looks for.
    chevrons = [chevron("Chevron%d" % n, TURN_BACK_COLOUR, size=3) for n in range(WAY_BACK_CHEVRONS)]
    for c in chevrons:
        c["active"] = False
    return obj("WayBack", components=[{"type": "WayBackArrows", "Routes": LEVEL_ROUTES, "oppositeLane": 2 * LANE}],
               children=chevrons)


def kerb_paint(name, point, d, color):
    """The bay's kerb, painted along the stop's length."""
    edge = add(point, right_of(d), HALF_STREET - LANE - 0.2)
    yaw = HEADING_DEGREES[dir_name(d)]
    return visual_box(name, vec(edge[0], KERB_HEIGHT + 0.015, edge[1]), (0.4, 0.03, STOP_LENGTH), color,
                      rotation=vec(0, yaw, 0))


# The two people waiting at a pick-up stop: heights and clothes.
FIRST_PASSENGER = dict(height=1.76, shirt=[0.8, 0.3, 0.3, 1], trousers=[0.15, 0.18, 0.3, 1], hair=[0.2, 0.13, 0.08, 1])
SECOND_PASSENGER = dict(height=1.66, shirt=[0.3, 0.4, 0.85, 1], trousers=[0.55, 0.48, 0.35, 1],
                        hair=[0.75, 0.6, 0.3, 1])
SKIN = [0.86, 0.67, 0.52, 1]


def limb(name, pivot, length, thickness, color, swing):
    """An arm or a leg hung from its shoulder or hip (the object's origin), swung by LimbSwing."""
    return obj(name, pivot, components=[{"type": "LimbSwing", "swingDegrees": swing, "stridesPerSecond": 1.3}],
               children=[obj("Shape", vec(0, -length / 2, 0), scale=vec(thickness, length, thickness * 1.15),
                             components=[mesh("cube", color)])])


def passenger(name, walker, position, yaw, looks):
    """A low-poly person standing on the kerb 0.9 below the object's origin, facing +z; the object
    (its position and its behaviour) is what the boarding moves, and only the limbs swing."""
    h = looks["height"]
    feet = -0.9
    hip = feet + 0.48 * h
    shoulder = feet + 0.82 * h
    head = shoulder + 0.1 * h
    return obj(name, position, vec(0, yaw, 0),
               components=[{"type": "Animator", "state": "idle"}, {"type": walker}],
               children=[
                   limb("LegL", vec(-0.1, hip, 0), hip - feet, 0.15, looks["trousers"], 28),
                   limb("LegR", vec(0.1, hip, 0), hip - feet, 0.15, looks["trousers"], -28),
                   obj("Body", vec(0, (hip + shoulder) / 2 + 0.02, 0), scale=vec(0.4, shoulder - hip + 0.04, 0.24),
                       components=[mesh("cube", looks["shirt"])]),
                   limb("ArmL", vec(-0.27, shoulder - 0.04, 0), 0.36 * h, 0.11, looks["shirt"], -24),
                   limb("ArmR", vec(0.27, shoulder - 0.04, 0), 0.36 * h, 0.11, looks["shirt"], 24),
                   obj("Head", vec(0, head, 0), scale=vec(0.21, 0.25, 0.23), components=[mesh("sphere", SKIN)]),
                   obj("Hair", vec(0, head + 0.06, -0.02), scale=vec(0.22, 0.15, 0.23),
                       components=[mesh("sphere", looks["hair"], shadows=False)]),
               ])


def pick_up_group(point, d, leg=None):
    r = right_of(d)
    kerb = add(point, r, HALF_STREET - LANE + 2.5)
    # On the pavement by the kerb, where a bus drawn up in the bay has its boarding door: the
    # passengers walk to it along the pavement, not across the road.
    climb = add(add(point, r, HALF_STREET - LANE + 0.5), d, -3)
    first = add(kerb, d, -1.0)
    second = add(add(kerb, d, -3.5), r, 1.0)
    yaw = HEADING_DEGREES[dir_name(d)]
    shelter = add(add(kerb, r, 1.8), d, -4)
    bay = bay_centre(point, d)
    return [
        obj("PickUpStop", vec(bay[0], 2, bay[1]), vec(0, yaw, 0), tag="busstop",
            components=[box(vec(STOP_WIDTH, 4, STOP_LENGTH), trigger=True), bus_bay()],
            children=bay_guide(PICK_UP_COLOUR) + beacon(PICK_UP_COLOUR) +
            [obj("Arrows", children=road_arrows(leg, bay, yaw, 2, PICK_UP_COLOUR))]),
        kerb_paint("KerbPaint", point, d, PICK_UP_COLOUR),
        prefab("Shelter", shelter_style(point), vec(shelter[0], KERB_HEIGHT, shelter[1]), vec(0, yaw + 90, 0)),
        obj("ClimbPoint", vec(climb[0], 0, climb[1])),
        passenger("Passenger1", "WalktoBus", vec(first[0], KERB_HEIGHT + 0.9, first[1]), yaw - 90, FIRST_PASSENGER),
        passenger("Passenger2", "WalktoBus1", vec(second[0], KERB_HEIGHT + 0.9, second[1]), yaw - 90,
                  SECOND_PASSENGER),
    ]


def drop_off_stop(point, d, leg):
    yaw = HEADING_DEGREES[dir_name(d)]
    bay = bay_centre(point, d)
    return obj("DropOffStop", vec(bay[0], 2, bay[1]), vec(0, yaw, 0), tag="destination", active=False,
               components=[box(vec(STOP_WIDTH, 4, STOP_LENGTH), trigger=True), bus_bay()],
               children=bay_guide(DROP_OFF_COLOUR) + beacon(DROP_OFF_COLOUR) +
               [obj("Arrows", children=road_arrows(leg, bay, yaw, 2, DROP_OFF_COLOUR))])


def drop_off_shelter(point, d):
    """The drop-off stop's shelter stands from the start; only its trigger waits for SetDropPoint."""
    r = right_of(d)
    spot = add(add(point, r, HALF_STREET - LANE + 4.3), d, -4)
    return prefab("DropOffShelter", shelter_style(point), vec(spot[0], KERB_HEIGHT, spot[1]),
                  vec(0, HEADING_DEGREES[dir_name(d)] + 90, 0))


def level_obstacles(plan_, samples, number):
    """Cones, barriers and parked cars along the far kerb of the route, each kept clear of it."""
    out = []
    points = plan_["points"]
    count = 0
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        if length < 20 or count >= 8:
            continue
        d = ((b[0] - a[0]) / length, (b[1] - a[1]) / length)
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        # The lane middle is LANE right of the street's centre; the far kerb is HALF_STREET left of it.
        far_side = add(mid, left_of(d), LANE + HALF_STREET - 1.4)
        kind = ["Cone", "ParkedCar", "Barrier"][rng.randrange(3)]
        if distance_to_route(far_side, samples) < OBSTACLE_CLEARANCE + (1 if kind != "Cone" else 0):
            continue
        if any(math.dist(far_side, node_pos((x, z))) < HALF_STREET + 6 for x in range(GRID) for z in range(GRID)):
            continue
        yaw = HEADING_DEGREES[dir_name((round(d[0]), round(d[1])))] if abs(d[0]) + abs(d[1]) > 0.99 else 0
        count += 1
        name = "%s%d" % (kind, count)
        if kind == "Cone":
            for k in range(3):
                p = add(far_side, d, (k - 1) * 2.0)
                if distance_to_route(p, samples) >= OBSTACLE_CLEARANCE:
                    out.append(prefab("%s_%d" % (name, k), "Cone", vec(p[0], 0, p[1])))
        elif kind == "Barrier":
            out.append(prefab(name, "Barrier", vec(far_side[0], 0, far_side[1]), vec(0, yaw, 0)))
        else:
            out.append(prefab(name, "ParkedCar", vec(far_side[0], 0.05, far_side[1]), vec(0, yaw, 0),
                              override={"Body": {"MeshRenderer": {"color": [rnd(rng.random()), rnd(rng.random()),
                                                                             rnd(rng.random()), 1]}}}))
    del number
    return out


# The light and air of each level, by level number: the city through a day and into the night,
# with fog and rain. From dusk on the bus drives with its headlights and windows light up.
MOODS = {
    "noon": dict(sky=[0.62, 0.76, 0.9, 1], sunLight=[0.7, 0.66, 0.58, 1], ambient=[0.62, 0.66, 0.74, 1],
                 towardSun=[-0.45, 0.8, -0.4], fogStart=120, fogEnd=520, clouds=0.3),
    "morning": dict(sky=[0.78, 0.8, 0.86, 1], sunLight=[0.85, 0.7, 0.5, 1], ambient=[0.55, 0.58, 0.66, 1],
                    towardSun=[0.8, 0.35, -0.3], fogStart=90, fogEnd=450, clouds=0.45),
    "fog": dict(sky=[0.7, 0.72, 0.74, 1], sunLight=[0.35, 0.35, 0.34, 1], ambient=[0.7, 0.71, 0.73, 1],
                towardSun=[-0.3, 0.9, -0.2], fogStart=25, fogEnd=190, clouds=1.0),
    "rain": dict(sky=[0.42, 0.46, 0.52, 1], sunLight=[0.3, 0.31, 0.33, 1], ambient=[0.5, 0.53, 0.58, 1],
                 towardSun=[-0.2, 0.9, 0.3], fogStart=50, fogEnd=300, rain=0.8, clouds=0.95),
    "dusk": dict(sky=[0.86, 0.55, 0.4, 1], sunLight=[0.9, 0.5, 0.3, 1], ambient=[0.42, 0.38, 0.5, 1],
                 towardSun=[-0.85, 0.25, 0.3], fogStart=100, fogEnd=480, litWindows=0.12, headlights=True, clouds=0.5),
    "evening": dict(sky=[0.16, 0.2, 0.34, 1], sunLight=[0.25, 0.28, 0.42, 1], ambient=[0.36, 0.38, 0.5, 1],
                    towardSun=[0.3, 0.7, 0.5], fogStart=70, fogEnd=380, litWindows=0.3, headlights=True, clouds=0.35),
    "night": dict(sky=[0.03, 0.04, 0.09, 1], sunLight=[0.1, 0.12, 0.2, 1], ambient=[0.2, 0.22, 0.32, 1],
                  towardSun=[0.4, 0.8, 0.3], fogStart=60, fogEnd=320, litWindows=0.45, headlights=True, clouds=0.25),
    "night rain": dict(sky=[0.05, 0.06, 0.1, 1], sunLight=[0.08, 0.09, 0.14, 1], ambient=[0.2, 0.22, 0.3, 1],
                       towardSun=[0.4, 0.8, 0.3], fogStart=40, fogEnd=260, litWindows=0.4, headlights=True, rain=1, clouds=0.9),
}
LEVEL_MOODS = ["noon", "noon", "morning", "noon", "fog", "rain", "morning", "dusk", "noon", "fog",
               "night", "rain", "evening", "night rain", "night"]


def level_node(number, plan_):
    start, start_dir = plan_["start"]
    pick, pick_dir = plan_["pick"]
    drop, drop_dir = plan_["drop"]
    samples = route_samples(plan_["points"])
    waypoints = [obj("WP%02d" % i, vec(p[0], 0, p[1])) for i, p in enumerate(plan_["points"])]
    name = "Level%02d" % number
    points = plan_["points"]
    at_pick = min(range(len(points)), key=lambda i: math.dist(points[i], pick))
    first_leg, second_leg = points[:at_pick + 1], points[at_pick:]
    children = [
        obj("StartPoint", vec(start[0], 0.5, start[1]), vec(0, HEADING_DEGREES[dir_name(start_dir)], 0)),
        obj("PickUp", children=pick_up_group(pick, pick_dir, first_leg)),
        drop_off_stop(drop, drop_dir, second_leg),
        kerb_paint("DropOffKerbPaint", drop, drop_dir, DROP_OFF_COLOUR),
        drop_off_shelter(drop, drop_dir),
        obj("Route", components=[{"type": "DrivingRoute", "cruiseSpeedKmh": 40,
                                  "waypoints": ["Levels/%s/Route/%s" % (name, w["name"]) for w in waypoints]}],
            children=waypoints),
        obj("Obstacles", children=level_obstacles(plan_, samples, number)),
        obj("Traffic", children=level_traffic(number, samples)),
        obj("Lights", children=light_crossings(number, samples)),
        obj("Atmosphere", components=[dict(type="Atmosphere", **MOODS[LEVEL_MOODS[number - 1]])]),
    ]
    return obj(name, active=False, children=children)


CLOSED_SEGMENTS = set()  # (crossing, direction E or N) of the segments the road works close


def level_traffic(number, samples):
    """Cars shuttling along the middle of streets the level's route keeps away from, more of them
    the higher the level: they never reach a crossing, so they never cross the route."""
    candidates = []
    for x in range(ROUTE_MAX + 1):
        for z in range(ROUTE_MAX + 1):
            for d in (DIRS["E"], DIRS["N"]):
                b = (x + d[0], z + d[1])
                if not in_route_grid(b) or ((x, z), d) in CLOSED_SEGMENTS:
                    continue
                mid = add(node_pos((x, z)), d, BLOCK / 2)
                if distance_to_route(mid, samples) > 30:
                    candidates.append(((x, z), d))
    # A spread that differs from level to level, without a draw from the shared generator.
    candidates.sort(key=lambda c: ((c[0][0] * 7 + c[0][1] * 13 + c[1][0] * 3 + number * 5) % 17, c))
    out = []
    for k, (a, d) in enumerate(candidates[:number + 1]):
        name = "Run%02d" % (k + 1)
        start, end = lane_point(a, d, 18), lane_point(a, d, BLOCK - 18)
        colour = [rnd(0.3 + 0.6 * ((k * 37 + number * 11) % 10) / 10), rnd(0.2 + 0.7 * ((k * 53) % 10) / 10),
                  rnd(0.25 + 0.6 * ((k * 71 + number) % 10) / 10), 1]
        path = "Levels/Level%02d/Traffic/%s" % (number, name)
        out.append(obj(name, children=[
            obj("Start", vec(start[0], 0, start[1])),
            obj("End", vec(end[0], 0, end[1])),
            prefab("Car", "TrafficCar", vec(start[0], 0.05, start[1]), override={
                ".": {"CarDriving": {"mt_endPoint": path + "/End", "mv_startPoint": path + "/Start",
                                     "mf_carSpeed": 6 + (k % 4)}},
                "Body": {"MeshRenderer": {"color": colour}}}),
        ]))
    return out


LIGHT_CROSSINGS = 2     # lit crossings per level, off its route
LIGHT_CAR_REACH = 40    # metres before and past a lit crossing that its cars shuttle
LIGHT_CORNER = HALF_STREET + 1.5
LIGHT_COLOURS = {"Red": [1.0, 0.12, 0.08, 1], "Amber": [1.0, 0.68, 0.08, 1], "Green": [0.15, 1.0, 0.35, 1]}


def light_head(name, corner, facing):
    """A pole on a crossing's corner with a head facing the traffic it stops: the lamp lit is the
    active one (TrafficLight switches them)."""
    lamps = [obj(lamp, vec(rnd(facing[0] * 0.38), height, rnd(facing[1] * 0.38)), scale=vec(0.45, 0.45, 0.45),
                 components=[mesh("sphere", LIGHT_COLOURS[lamp], shadows=False)], active=lamp == "Red")
             for lamp, height in (("Red", 5.15), ("Amber", 4.6), ("Green", 4.05))]
    return obj(name, vec(corner[0], KERB_HEIGHT, corner[1]), children=[
        obj("Pole", vec(0, 2.1, 0), scale=vec(0.22, 4.2, 0.22), components=[mesh("cylinder", [0.2, 0.2, 0.22, 1])]),
        obj("Housing", vec(0, 4.6, 0), scale=vec(0.7, 1.8, 0.7),
            components=[mesh("cube", [0.08, 0.08, 0.09, 1], shadows=False)]),
    ] + lamps)


def light_crossings(number, samples):
    """Crossings with traffic lights, as near the level's route as keeps their cars off it (so the
    player sees them down the side streets), each with a car on both ways that waits at red."""
    candidates = []
    for x in range(1, GRID - 1):
        for z in range(1, GRID - 1):
            node = (x, z)
            arms = [(add(node_pos(node), d, -LIGHT_CAR_REACH), d) for d in (DIRS["E"], DIRS["N"])]
            ends = [add(node_pos(node), d, t) for d in DIRS.values() for t in (0, LIGHT_CAR_REACH / 2, LIGHT_CAR_REACH)]
            closed = any(((x - d[0], z - d[1]), d) in CLOSED_SEGMENTS or (node, d) in CLOSED_SEGMENTS
                         for d in (DIRS["E"], DIRS["N"]))
            nearest = min(distance_to_route(p, samples) for p in ends)
            if nearest > 30 and not closed:
                candidates.append((nearest, node))
    candidates.sort()
    out = []
    for k, (_, node) in enumerate(candidates[:LIGHT_CROSSINGS]):
        name = "Crossing%02d" % (k + 1)
        path = "Levels/Level%02d/Lights/%s" % (number, name)
        centre = node_pos(node)
        cars = []
        for way, d in (("EW", DIRS["E"]), ("NS", DIRS["N"])):
            # In the crossing's own frame: it stands at the crossing's centre.
            start = add(lane_point((node[0] - d[0], node[1] - d[1]), d, BLOCK - LIGHT_CAR_REACH), centre, -1)
            end = add(lane_point(node, d, LIGHT_CAR_REACH), centre, -1)
            run = path + "/Car" + way
            cars += [
                obj("Car%sStart" % way, vec(start[0], 0, start[1])),
                obj("Car%sEnd" % way, vec(end[0], 0, end[1])),
                prefab("Car" + way, "TrafficCar", vec(start[0], 0.05, start[1]), override={
                    ".": {"CarDriving": {"mt_endPoint": run + "End", "mv_startPoint": run + "Start",
                                         "mf_carSpeed": 7 + k}},
                    "Body": {"MeshRenderer": {"color": [0.85, 0.85, 0.8, 1] if way == "EW" else [0.25, 0.35, 0.7, 1]}}}),
            ]
        # Each head faces the traffic that stops at it, from the near right-hand corner of its way.
        c = LIGHT_CORNER
        out.append(obj(name, vec(centre[0], 0, centre[1]), components=[{
            "type": "TrafficLight", "greenSeconds": 9, "amberSeconds": 2, "offsetSeconds": 5 * k + number,
            "northSouthHeads": path + "/NS", "eastWestHeads": path + "/EW",
            "cars": [path + "/CarEW", path + "/CarNS"]}], children=[
            obj("NS", children=[light_head("South", (c, -c), (0, -1)), light_head("North", (-c, c), (0, 1))]),
            obj("EW", children=[light_head("West", (-c, -c), (-1, 0)), light_head("East", (c, c), (1, 0))]),
        ] + cars))
    return out


def ride_watch_fields(levels):
    """What the drive rating needs to count kerb strikes and red lights: the blocks' kerbs (one
    raised square of INNER metres in every cell of the grid) and every level's traffic lights."""
    lights = []

    def walk(node, path):
        if any(c.get("type") == "TrafficLight" for c in node.get("components", [])):
            lights.append(path)
        for child in node.get("children", []):
            walk(child, path + "/" + child["name"])

    for level in levels:
        walk(level, "Levels/" + level["name"])
    return {"blockSpacing": BLOCK, "kerbSquare": INNER, "blocksPerSide": GRID - 1, "lights": lights}


def unused_segment_roadworks(plans):
    """Road works on segments no level drives, so the city has closed streets to keep off."""
    used = []
    for p in plans:
        used += route_samples(p["points"])
    out = []
    n = 0
    for x in range(ROUTE_MAX + 1):
        for z in range(ROUTE_MAX + 1):
            for d in (DIRS["E"], DIRS["N"]):
                b = (x + d[0], z + d[1])
                if not in_route_grid(b):
                    continue
                mid = add(node_pos((x, z)), d, BLOCK / 2)
                if distance_to_route(mid, used) < 30 or rng.random() < 0.5:
                    continue
                n += 1
                CLOSED_SEGMENTS.add(((x, z), d))
                # Heading along the street turns the barriers' own x axis across it.
                yaw = HEADING_DEGREES[dir_name(d)]
                out.append(obj("RoadWorks%d" % n, vec(mid[0], 0, mid[1]), vec(0, yaw, 0), children=[
                    prefab("BarrierL", "Barrier", vec(-4, 0, 0)),
                    prefab("BarrierR", "Barrier", vec(4, 0, 0)),
                    prefab("ConeA", "Cone", vec(-7.5, 0, -2)),
                    prefab("ConeB", "Cone", vec(7.5, 0, -2)),
                ]))
    return out


# ---------------------------------------------------------------- HUD


def ui(name, position, width, height, components=None, children=None, active=None, anchor=None):
    rect = {"type": "UIRect", "width": width, "height": height}
    if anchor:
        rect["anchor"] = anchor
    return obj(name, vec(*position), components=[rect] + (components or []), children=children, active=active)


def label(text, size=44, color=None):
    component = {"type": "UIText", "text": text, "fontSize": size}
    if color:
        component["color"] = color
    return ui("Label", (0, 0, 0), 400, 80, [component])


def button(name, position, width, height, target, method, text, color, active=None, picture=None, text_size=40,
           back=False, anchor=None):
    image = {"type": "UIImage", "color": color, "shape": "RoundedRectangle"}
    if picture:
        image["picture"] = picture
    press = {"type": "UIButton", "target": target, "method": method}
    if back:
        press["back"] = True
    children = [label(text, text_size)] if text else None
    return ui(name, position, width, height, [image, press], children, active, anchor)


# One look for the buttons of every screen, by what they do: the screen's way forward, the ways
# elsewhere (back, home, other pages), what cannot be undone, and a setting's options (the one in
# use marked green); dialogs stand on one panel colour.
PRIMARY_COLOR = [0.95, 0.62, 0.12, 1]
SECONDARY_COLOR = [0.2, 0.5, 0.85, 1]
MODE_COLOR = [0.2, 0.3, 0.5, 1]
PANEL_COLOR = [0.12, 0.18, 0.3, 0.95]
PAGE_TEXT = 48  # the label size of a page's buttons
# Every button stands at least this high: a 915x412 phone page shows the canvas at 0.38 CSS pixels a
# unit, and a thumb wants 48 of them.
BUTTON_HEIGHT = 130


# The door buttons' labels keep clear of their edges where the font is drawn at a few pixels and
# rounded up (a 1024x768 window).
DOOR_TEXT = 22


# The middle of the clock and the pause button beside it, as high as the safe area lets them stand.
TOP_ROW_Y = 470
# The door row's middle: under the top row, its bottom more than a thumb's width over the horn's top.
DOOR_ROW_Y = 320


def clock_plate():
    """A dark plate under the clock's digits, as under the speed: the next stop's beacon rises through
    the middle of the view, and its column would otherwise run behind the digits."""
    return ui("TimePlate", (0, TOP_ROW_Y, 0), 320, BUTTON_HEIGHT, [{"type": "UIImage", "color": [0.05, 0.08, 0.1, 0.7],
                                                   "shape": "RoundedRectangle"}], anchor="Top")


def mode_button(name, position, mode, text):
    """A control-mode button of the pause page that the page's ControlModeChoice binds."""
    node = button(name, position, 280, BUTTON_HEIGHT, "Canvas/PausePage", "Choose", text, MODE_COLOR)
    node["components"][2].update({"argument": mode, "hasArgument": True})
    return node


def sound_switch_button(path, position):
    """The sound's on/off switch: the button flips the SoundSwitch it carries, which writes its label."""
    node = button(path.rsplit("/", 1)[1], position, 360, BUTTON_HEIGHT, path, "Toggle", "SOUND ON", MODE_COLOR,
                  text_size=PAGE_TEXT)
    node["components"].append({"type": "SoundSwitch", "channel": "Sound", "label": path + "/Label",
                               "caption": "SOUND "})
    return node


STEERING_ASSIST_LABEL = "Canvas/PausePage/AssistButton/Label"


def steering_assist_button():
    """The pause page's steering-assist switch; its SteeringAssistSwitch lives on the HUD, up from
    the level's start, so the stored choice reaches the bus before the pause page is ever shown."""
    node = button("AssistButton", (-390, -315, 0), 600, BUTTON_HEIGHT, "Canvas/HUD", "ToggleSteeringAssist",
                  "STEERING ASSIST OFF", MODE_COLOR)
    node["children"][0]["components"][0]["width"] = 580  # the label on one line
    return node


def ghost_switch_button():
    """The pause page's switch for a raced drive's ghost: the stored "Ghost" (1, shown, unless the
    player turned it off), which the ghost reads each step it is placed."""
    path = "Canvas/PausePage/GhostButton"
    node = button("GhostButton", (-390, -460, 0), 600, BUTTON_HEIGHT, path, "Next", "GHOST ON", MODE_COLOR)
    node["components"].append({"type": "StoredSettingChoice", "key": "Ghost", "options": ["GHOST OFF", "GHOST ON"],
                               "label": path + "/Label", "defaultIndex": 1})
    node["children"][0]["components"][0]["width"] = 580
    return node


def hud():
    relay = "Canvas/HUD"
    manager = "LevelManager"
    hud_children = [
        # Each element keeps to its edge or corner of the screen's safe area on every screen shape.
        # The top row leaves the room that TouchScale counts on (kHalfRowUnits): a 16:9 phone's controls
        # grow as far as its height allows, as on longer phones.
        clock_plate(),
        ui("Time", (0, TOP_ROW_Y, 0), 360, 100, [{"type": "UIText", "text": "", "fontSize": 72,
                                              "color": [1, 1, 1, 1]}], anchor="Top"),
        ui("HealthBar", (-680, 480, 0), 340, 36, [{"type": "UISlider", "value": 100, "minValue": 0,
                                                   "maxValue": 100, "fillColor": [0.2, 0.8, 0.3, 1]},
                                                  {"type": "HealthFlash", "Bar": relay + "/HealthBar",
                                                   "flashColor": [1, 0.95, 0.9, 1]}], anchor="TopLeft"),
        ui("Heart", (-900, 480, 0), 72, 72, [{"type": "UIImage", "color": [0.9, 0.1, 0.15, 1], "picture": "heart"}],
           anchor="TopLeft"),
        # The banner ad takes the top-right corner (640 x 100): the mini-map and the pause button keep clear of it.
        ui("MiniMap", (760, 240, 0), 340, 340, [{"type": "UIImage", "color": [0.05, 0.08, 0.1, 0.7]},
                                              {"type": "MiniMap", "viewRadius": 150, "Routes": LEVEL_ROUTES}],
           anchor="TopRight"),
        # Left of the time, so that a thumb aiming at pause stays clear of the banner on every screen shape.
        button("PauseButton", (-240, TOP_ROW_Y, 0), BUTTON_HEIGHT, BUTTON_HEIGHT, manager, "Pause", "II",
               [0.15, 0.15, 0.2, 0.85], anchor="Top"),
        # Clear of the accelerator below it as the controls grow for thumbs (by up to 8 % on a phone).
        button("ParkButton", (700, -60, 0), 280, BUTTON_HEIGHT, relay, "ParkButtonAction", "PARK",
               [0.1, 0.6, 0.2, 0.95], active=False, anchor="Right"),
        button("DestButton", (700, -60, 0), 280, BUTTON_HEIGHT, relay, "DestParkButtonAction", "PARK",
               [0.9, 0.6, 0.1, 0.95], active=False, anchor="Right"),
        # The door row stands over the horn, a thumb's width clear of it and of the top row.
        button("DoorOpenButton", (-840, DOOR_ROW_Y, 0), 200, BUTTON_HEIGHT, relay, "DoorOpen", "OPEN DOOR",
               [0.2, 0.3, 0.5, 0.9], text_size=DOOR_TEXT, anchor="TopLeft"),
        button("DoorCloseButton", (-630, DOOR_ROW_Y, 0), 200, BUTTON_HEIGHT, relay, "DoorClose", "CLOSE DOOR",
               [0.2, 0.3, 0.5, 0.9], text_size=DOOR_TEXT, anchor="TopLeft"),
        # The instruments: the way to the next stop under the clock, below the door row so that a long
        # way's text never runs behind WALK; speed and gear at the bottom.
        ui("Way", (0, 210, 0), 1100, 56, [{"type": "UIText", "text": "", "fontSize": 40,
                                            "color": [1, 0.9, 0.4, 1]}], anchor="Top"),
        ui("BayAdvice", (0, 150, 0), 1100, 56, [{"type": "UIText", "text": "", "fontSize": 40,
                                                  "color": [1, 1, 1, 1]}], anchor="Top"),
        ui("Gauge", (0, -470, 0), 440, 110, [{"type": "UIImage", "color": [0.05, 0.08, 0.1, 0.7],
                                               "shape": "RoundedRectangle"}], anchor="Bottom", children=[
            ui("Speed", (-70, 0, 0), 260, 100, [{"type": "UIText", "text": "0 km/h", "fontSize": 56}]),
            ui("Gear", (145, 0, 0), 110, 90, [{"type": "UIText", "text": "N", "fontSize": 60,
                                              "color": [0.4, 0.9, 1, 1]}]),
        ]),
        button("WalkButton", (-420, DOOR_ROW_Y, 0), 200, BUTTON_HEIGHT, relay, "ToggleWalker", "WALK",
               [0.35, 0.25, 0.5, 0.9], anchor="TopLeft"),
    ]
    pause_children = [
        ui("Shade", (0, 0, 0), 1920, 1080, [{"type": "UIImage", "color": [0, 0, 0, 0.6]}], anchor="Stretch"),
        ui("Title", (0, 300, 0), 800, 120, [{"type": "UIText", "text": "PAUSED", "fontSize": 96}]),
        # Two columns, the right one's rows 150 apart and the left one's 145 (it holds a row more), the
        # left one's title level with RESUME, all under the HUD's way to the next stop, which shows
        # through the shade on every screen shape.
        button("ResumeButton", (350, 110, 0), 360, BUTTON_HEIGHT, manager, "Resume", "RESUME", PRIMARY_COLOR,
               text_size=PAGE_TEXT, back=True),
        button("RetryButton", (350, -40, 0), 360, BUTTON_HEIGHT, manager, "Retry", "RETRY", SECONDARY_COLOR,
               text_size=PAGE_TEXT),
        button("HomeButton", (350, -190, 0), 360, BUTTON_HEIGHT, manager, "Home", "HOME", SECONDARY_COLOR,
               text_size=PAGE_TEXT),
        ui("ControlsTitle", (-390, 110, 0), 600, 80, [{"type": "UIText", "text": "CONTROLS", "fontSize": 56}]),
        # The same four modes as the settings screen, the one in use marked by the page's ControlModeChoice.
        button("ArrowButton", (-550, -25, 0), 280, BUTTON_HEIGHT, manager, "ControlsArrow", "ARROWS", MODE_COLOR),
        mode_button("TiltButton", (-230, -25, 0), 1, "TILT"),
        button("SteerButton", (-550, -170, 0), 280, BUTTON_HEIGHT, manager, "ControlsSteer", "WHEEL", MODE_COLOR),
        mode_button("JoystickButton", (-230, -170, 0), 3, "JOYSTICK"),
        # The level places this mark by its own rule, which knows only two modes; the page's marked
        # button shows the mode, so the mark itself stays unseen.
        ui("tick", (-230, -180, 0), 80, 80),
        sound_switch_button("Canvas/PausePage/SoundButton", (350, -340, 0)),
        steering_assist_button(),
        ghost_switch_button(),
    ]
    help_children = [
        ui("Panel", (0, 0, 0), 1200, 700, [{"type": "UIImage", "color": PANEL_COLOR, "shape": "RoundedRectangle"}]),
        ui("Title", (0, 250, 0), 1000, 100, [{"type": "UIText", "text": "HOW TO PLAY", "fontSize": 80}]),
        ui("Text", (0, 30, 0), 1150, 340, [{"type": "UIText", "fontSize": 34, "text":
            "Pull in to the kerb at the green bus stop and press PARK.\nWait for the passengers to board,\n"
            "then drive to the yellow stop and press PARK again.\nAvoid obstacles and hills, and beat the clock.\n"
            "OPEN DOOR and CLOSE DOOR work the front door."}]),
        button("OkButton", (0, -250, 0), 300, BUTTON_HEIGHT, manager, "HelpOkBtn", "OK", PRIMARY_COLOR, text_size=PAGE_TEXT,
               back=True),
    ]
    return obj("Canvas", components=[{"type": "UIRect", "width": 1920, "height": 1080}], children=[
        ui("HUD", (0, 0, 0), 1920, 1080, [{"type": "HudBusControls"},
                                          {"type": "DriveInstruments", "Speed": relay + "/Gauge/Speed",
                                           "Gear": relay + "/Gauge/Gear", "Way": relay + "/Way",
                                           "BayAdvice": relay + "/BayAdvice",
                                           "Routes": LEVEL_ROUTES},
                                          {"type": "WalkerSwitch", "walker": "Walker"},
                                          {"type": "SteeringAssistSwitch", "label": STEERING_ASSIST_LABEL}],
           hud_children),
        ui("PausePage", (0, 0, 0), 1920, 1080, [{"type": "ControlModeChoice", "buttons": [
            "Canvas/PausePage/" + name for name in ("ArrowButton", "TiltButton", "SteerButton", "JoystickButton")]}],
           pause_children, active=False),
        ui("Help", (0, 0, 0), 1920, 1080, None, help_children, active=False),
        time_up_banner(),
    ])


def time_up_banner():
    """What the level shows over its last frame when the countdown runs out (LevelManager.TimeUpBanner)."""
    return ui("TimeUp", (0, 60, 0), 1920, 260, [{"type": "UIImage", "color": [0, 0, 0, 0.55]}], active=False,
              children=[ui("Label", (0, 0, 0), 1200, 200, [{"type": "UIText", "text": "TIME UP", "fontSize": 150,
                                                             "color": [1, 0.25, 0.15, 1]}])])


# ---------------------------------------------------------------- the buses on the menu screens

# The menus show each bus as its own model on a turntable, in the 3D view behind the UI: the
# menu's entry (the bus selection's bus, the shop's vehicle) holds the name and the figures, and the
# stage shows the model of the entry the menu shows.
STAGE_CAMERA_DISTANCE = 32
STAGE_CAMERA_HEIGHT = 4.2
STAGE_AIM_HEIGHT = 0.5
STAGE_RADIUS = 7.5
# A picture of the stage costs the software renderer 5 to 11 ms (1280x720 to 1920x1080): a few a
# second keep the idle menu under 5 % of a core, and the turn slow enough that the steps do not show.
STAGE_PICTURES_PER_SECOND = 3
STAGE_TURN_DEGREES_PER_SECOND = 4.5
STAGE_AIR = {"type": "Atmosphere", "sky": [0.09, 0.12, 0.2, 1], "sunLight": [0.78, 0.74, 0.68, 1],
             "ambient": [0.56, 0.58, 0.66, 1], "towardSun": [0.55, 1.2, 0.7], "fogStart": 35, "fogEnd": 90}


def figures_text(kind):
    return "TOP %d KM/H    0-50 KM/H IN %.1f S    %.1f M    %d SEATS" % (
        kind["top"], kind["zero_to_50"], kind["length"], kind["seats"])


def bus_entry(kind, name, y, active):
    """A menu's entry for a bus template: its name and figures, under the stage's model of it."""
    return ui(name, (0, y, 0), 1200, 380, active=active, children=[
        ui("Name", (0, -200, 0), 700, 70, [{"type": "UIText", "text": kind["label"], "fontSize": 56}]),
        ui("Figures", (0, -250, 0), 1200, 44, [{"type": "UIText", "text": figures_text(kind), "fontSize": 34,
                                                "color": [0.85, 0.9, 1, 1]}]),
    ])


def model_prefab_name(kind):
    return kind["name"] + "Model"


def model_prefab(kind):
    """A bus template's looks alone, for the stage: no physics, no behaviour but its front door's."""
    return obj(model_prefab_name(kind), children=bus_looks(kind))


def stage_model(kind, name):
    # The drawn wheels' bottoms on the turntable, as they stand on the road in a level.
    return prefab(name, model_prefab_name(kind), vec(0, WHEEL_RADIUS - WHEEL_CENTRE, 0), active=False)


def vehicle_stage(entries, kinds):
    """The stage: a turntable under the models (one per entry, in entry order) and the camera on it."""
    names = [entry.split("/")[-1] for entry in entries]
    distance, rise = STAGE_CAMERA_DISTANCE, STAGE_CAMERA_HEIGHT - STAGE_AIM_HEIGHT
    pitch = math.degrees(math.atan2(rise, distance))
    return obj("Stage", components=[
        {"type": "VehicleStage", "Entries": entries, "Models": ["Stage/Turntable/" + n for n in names],
         "Turntable": "Stage/Turntable", "degreesPerSecond": STAGE_TURN_DEGREES_PER_SECOND},
        STAGE_AIR,
    ], children=[
        obj("Rim", vec(0, -0.14, 0), scale=vec(2 * STAGE_RADIUS + 0.5, 0.22, 2 * STAGE_RADIUS + 0.5),
            components=[mesh("cylinder", [0.75, 0.62, 0.3, 1], shadows=False)]),
        obj("Turntable", children=[
            obj("Disc", vec(0, -0.1, 0), scale=vec(2 * STAGE_RADIUS, 0.2, 2 * STAGE_RADIUS),
                components=[mesh("cylinder", [0.32, 0.35, 0.42, 1], shadows=False)]),
        ] + [stage_model(kind, n) for kind, n in zip(kinds, names)]),
        obj("StageCamera", vec(0, STAGE_CAMERA_HEIGHT, distance), rotation=vec(rnd(pitch), 180, 0), components=[
            {"type": "Camera", "fieldOfView": 30, "minHorizontalFieldOfView": 52,
             "framesPerSecond": STAGE_PICTURES_PER_SECOND}]),
    ])


def rewrite_menu(path, holder, entries, stage):
    """Replaces a menu scene's bus entries and its stage and leaves the rest of it as it was written."""
    with open(path) as f:
        scene = json.load(f)

    def replace(node):
        if node.get("name") == holder:
            node["children"] = entries
            return True
        return any(replace(child) for child in node.get("children", []))

    if not any(replace(node) for node in scene["objects"]):
        raise RuntimeError("%s holds no %s" % (path, holder))
    scene["objects"] = [node for node in scene["objects"] if node.get("name") != "Stage"] + [stage]
    with open(path, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


def menu_buses():
    count = len(BUS_KINDS)
    # The bus selection's bus n is template n: its first bus is the one a level drives by default.
    selection = [BUS_KINDS[n % count] for n in range(1, count + 1)]
    rewrite_menu(BUS_SELECTION_FILE, "Buses",
                 [bus_entry(kind, "Bus%d" % (n + 1), 40, n == 0) for n, kind in enumerate(selection)],
                 vehicle_stage(["Canvas/Buses/Bus%d" % (n + 1) for n in range(count)], selection))
    rewrite_menu(VEHICLE_SHOP_FILE, "Vehicles",
                 [bus_entry(kind, "Vehicle%d" % i, 60, False) for i, kind in enumerate(BUS_KINDS)],
                 vehicle_stage(["Canvas/Vehicles/Vehicle%d" % i for i in range(count)], BUS_KINDS))
    set_bus_selection_vehicles([n % count for n in range(1, count + 1)])


def set_bus_selection_vehicles(vehicles):
    """Tells the bus selection which shop vehicle each of its buses is, so that it unlocks what the
    shop says is owned and PLAY starts the bus it shows."""
    with open(BUS_SELECTION_FILE) as f:
        scene = json.load(f)
    holder = next(c for node in scene["objects"] for c in node.get("components", []) if c["type"] == "BusSelection")
    holder["vehicleOfBus"] = vehicles
    with open(BUS_SELECTION_FILE, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


# ---------------------------------------------------------------- the main menu's street

MENU_SEED = 20261224  # its own generator: the level scene's city stays as it was drawn
MENU_BUS = "CityBus"
MENU_STREET_WEST, MENU_STREET_EAST = -60, 150  # the street's ends; a tall block closes the east end


def scenery_copy(node):
    """A prefab's look without its physics and gameplay: meshes only, the wheels spinning, and no cab
    (only the cockpit view draws one, and a menu has none)."""
    kept = [c for c in node.get("components", []) if c["type"] == "MeshRenderer"]
    if node["name"].startswith("Wheel"):
        kept.append({"type": "WheelRotation"})
    copy = {key: value for key, value in node.items() if key not in ("components", "children", "tag")}
    if kept:
        copy["components"] = kept
    children = [scenery_copy(child) for child in node.get("children", []) if child["name"] != "Cockpit"]
    if children:
        copy["children"] = children
    return copy


def menu_run(name, vehicle, lane_z, west, east, start_x, speed):
    """A vehicle shuttling along the menu's street between two points, set off from start_x."""
    vehicle = dict(vehicle, name="Vehicle", position=vec(start_x, 0.05, lane_z), rotation=[0, 90, 0])
    vehicle.setdefault("components", []).append(
        {"type": "CarDriving", "mt_endPoint": "Traffic/%s/End" % name, "mv_startPoint": "Traffic/%s/Start" % name,
         "mf_carSpeed": speed})
    return obj(name, children=[obj("Start", vec(west, 0, lane_z)), obj("End", vec(east, 0, lane_z)), vehicle])


def menu_facades(rng, side, x_from, x_to):
    """A row of buildings along one side of the menu's street (side +1 north, -1 south)."""
    out = []
    x = x_from
    while x < x_to:
        width, depth, height = rng.uniform(14, 24), rng.uniform(14, 22), rng.uniform(10, 36)
        shade = rng.uniform(0.5, 0.85)
        tint = rng.choice([(1, 0.95, 0.85), (0.85, 0.9, 1), (1, 0.85, 0.8), (0.9, 0.9, 0.9)])
        colour = [rnd(shade * t) for t in tint] + [1]
        z = side * (HALF_STREET + 5 + depth / 2)
        out.append(obj("Building%d" % len(out), vec(x + width / 2, KERB_HEIGHT + height / 2, z),
                       scale=vec(width - 2, height, depth), components=[mesh("building", colour)]))
        x += width + (12 if rng.random() < 0.15 else 0)
    return out


def menu_street(rng):
    length = MENU_STREET_EAST - MENU_STREET_WEST
    middle = (MENU_STREET_EAST + MENU_STREET_WEST) / 2
    pavement = 6
    parts = [
        visual_box("Grass", vec(middle, -0.5, 0), (length + 400, 1, 500), [0.3, 0.5, 0.25, 1]),
        visual_box("Asphalt", vec(middle, 0.008, 0), (length + 40, 0.01, 2 * HALF_STREET), [0.22, 0.22, 0.24, 1]),
    ]
    for side, label in ((1, "North"), (-1, "South")):
        parts.append(visual_box("Pavement" + label, vec(middle, KERB_HEIGHT / 2, side * (HALF_STREET + pavement / 2)),
                                (length + 40, KERB_HEIGHT, pavement), [0.62, 0.62, 0.6, 1]))
    for n in range(int(length / 12)):
        parts.append(visual_box("Line%02d" % n, vec(MENU_STREET_WEST + 6 + 12 * n, 0.01, 0), (6, 0.02, 0.2),
                                [0.95, 0.85, 0.2, 1]))
    for n, x in enumerate(range(MENU_STREET_WEST + 10, MENU_STREET_EAST, 30)):
        for side in (1, -1):
            parts.append(prefab("Lamp%d%s" % (n, "N" if side > 0 else "S"), "Lamp",
                                vec(x, KERB_HEIGHT, side * (HALF_STREET + 1))))
    for n, x in enumerate((-8, 5, 18)):
        rotation, _, scale, green = tree_look(x, HALF_STREET + 4, 1.25)
        parts.append(obj("Tree%d" % n, vec(x, KERB_HEIGHT, HALF_STREET + 4), rotation, scale,
                         components=[mesh("tree", green)]))
    parts.append(prefab("Shelter", "Shelter", vec(32, KERB_HEIGHT, HALF_STREET + 2.5), rotation=[0, 180, 0]))
    parts += menu_facades(rng, 1, MENU_STREET_WEST, MENU_STREET_EAST)
    # Behind the camera the south side starts further on, so the view is not walled in.
    parts += [dict(b, name="South" + b["name"]) for b in menu_facades(rng, -1, 25, MENU_STREET_EAST)]
    parts.append(obj("EndBlock", vec(MENU_STREET_EAST + 14, KERB_HEIGHT + 20, 0), scale=vec(20, 40, 60),
                     components=[mesh("building", [0.75, 0.72, 0.68, 1])]))
    return parts


# Above a 1280x720 window the menu's street comes less often and smaller, so that a larger screen
# does not cost the idle menu more.
MENU_PIXEL_BUDGET = 1280 * 720


def menu_backdrop():
    """The main menu's live backdrop: a street with a bus and a car driving by, seen from its pavement.
    The menu needs neither every frame nor every pixel of it, so its camera asks for fewer of both: on
    llvmpipe each new picture of it costs about 8 ms of CPU (the view, and laying the menu's UI over it
    stretched to the window), and the idle menu must stay under 5 % of a core."""
    rng = random.Random(MENU_SEED)
    bus = scenery_copy(bus_prefab(next(k for k in BUS_KINDS if k["name"] == MENU_BUS)))
    car = scenery_copy(car_prefab("TrafficCar", moving=True))
    car["children"][0]["components"][0]["color"] = [0.75, 0.15, 0.12, 1]
    east = MENU_STREET_EAST - 15
    return obj("MenuBackdrop", children=[
        obj("Camera", vec(-2, 5.5, -14), rotation=[6, 52, 0],
            components=[{"type": "Camera", "fieldOfView": 50, "framesPerSecond": 3,
                                      "resolutionScale": 0.35, "pixelBudget": MENU_PIXEL_BUDGET}]),
        obj("Air", components=[{"type": "Atmosphere", "fogStart": 70, "fogEnd": 260}]),
        obj("Street", children=menu_street(rng)),
        obj("Traffic", children=[
            menu_run("BusRun", bus, -LANE, -40, east, -15, 6),
            menu_run("CarRun", car, LANE, -40, east, 90, 8),
        ]),
    ])


# ---------------------------------------------------------------- the level selection's tiles

LEVEL_SELECTION_FILE = os.path.join(PREFAB_DIR, "LevelSelectionScreen.json")
TILE = (240, 200)
# The skyline across the tile's top, clear of the tile's (and the padlock's) rounded corners.
PICTURE = (216, 92)
PICTURE_Y = 42
GROUND = 9            # the strip of street under the skyline
SKYLINE_FRAME = (224, 100)  # the size the skylines below are drawn for

# Each district's skyline in a picture SKYLINE_FRAME wide, as (kind, x, width, height) from the
# ground up: a building, a ridge roof stepped in two, a tree's crown on its trunk, a crane.
SKYLINES = {
    "Downtown": [("tower", -92, 24, 58), ("tower", -66, 22, 80), ("tower", -40, 26, 50), ("tower", -12, 28, 86),
                 ("tower", 16, 22, 66), ("tower", 42, 26, 76), ("tower", 70, 24, 54), ("tower", 96, 22, 70)],
    "OldTown": [("house", -96, 30, 30), ("house", -64, 30, 38), ("house", -32, 30, 28), ("spire", 0, 16, 60),
                ("house", 32, 30, 34), ("house", 64, 30, 27), ("house", 96, 30, 36)],
    "Gardens": [("tree", -92, 26, 40), ("house", -58, 38, 24), ("tree", -18, 30, 48), ("house", 22, 38, 26),
                ("tree", 62, 26, 38), ("tree", 96, 24, 44)],
    "Docks": [("shed", -58, 100, 30), ("box", 18, 26, 9), ("box", 18, 26, 18), ("box", 46, 26, 9),
              ("crane", 84, 8, 78), ("box", 92, 26, 9)],
}


def skyline_parts(district, x_offset, x_scale):
    """The shapes of one district's skyline, squeezed by x_scale about x_offset."""
    look = DISTRICT_LOOKS[district]
    colours = [list(c) + [1] for c in look["colours"]]
    ground = -PICTURE[1] / 2 + GROUND
    roof = list(ROOF_COLOURS[0]) + [1]
    parts = []

    sx, sy = x_scale * PICTURE[0] / SKYLINE_FRAME[0], PICTURE[1] / SKYLINE_FRAME[1]

    def part(centre_x, bottom, w, h, colour, shape="Rectangle"):
        # A crown stays round: its height follows its squeezed width.
        w, h = w * sx, (w * sx if shape == "Circle" else h * sy)
        bottom = ground + (bottom - ground) * sy
        parts.append(picture_part("%s%02d" % (district, len(parts)), (x_offset + centre_x * sx, bottom + h / 2),
                                  (w, h), colour, shape))
    for n, (kind, x, w, h) in enumerate(SKYLINES[district]):
        colour = colours[n % len(colours)]
        if kind == "tree":
            part(x, ground, 4, h * 0.45, [0.4, 0.27, 0.15, 1])
            part(x, ground + h - w, w, w, [0.2, 0.5 + 0.05 * (n % 3), 0.22, 1], "Circle")
        elif kind == "crane":
            part(x, ground, w, h, [0.95, 0.75, 0.1, 1])
            part(x - 22, ground + h - 5, 60, 5, [0.95, 0.75, 0.1, 1])
        else:
            part(x, ground, w, h, colour)
        if kind in ("house", "spire"):
            part(x, ground + h, w - 4, 7, roof)
            part(x, ground + h + 7, w - 14 if kind == "house" else 4, 6 if kind == "house" else 14, roof)
        elif kind == "tower":
            for column in (-1, 1):  # rows of windows, as lines down the face
                part(x + column * w / 4, ground + 6, 4, h - 12, [0.85, 0.92, 1, 0.6])
        elif kind == "shed":
            part(x, ground + h, w - 8, 5, [0.62, 0.64, 0.66, 1])
    return parts


def picture_part(name, centre, size, color, shape="Rectangle"):
    return ui(name, (centre[0], centre[1], 0), rnd(size[0]), rnd(size[1]),
              [{"type": "UIImage", "color": color, "shape": shape}])


def district_picture(districts):
    """A level's districts as a skyline: one across the picture, or two side by side."""
    count = len(districts)
    half = PICTURE[0] / count
    parts = []
    for k, district in enumerate(districts):
        centre = -PICTURE[0] / 2 + half * (k + 0.5)
        parts.append(picture_part("Sky%d" % (k + 1), (centre, 0), (half, PICTURE[1]), DISTRICT_LOOKS[district]["sky"]))
        parts += skyline_parts(district, centre, 1 / count)
        ground_colour = LAWN if district == "Gardens" else [0.3, 0.3, 0.32, 1]
        parts.append(picture_part("Ground%d" % (k + 1), (centre, -PICTURE[1] / 2 + GROUND / 2), (half, GROUND),
                                  ground_colour))
    return ui("District", (0, PICTURE_Y, 0), PICTURE[0], PICTURE[1], children=parts)


def set_rect(node, width, height):
    rect = next(c for c in node["components"] if c["type"] == "UIRect")
    rect["width"], rect["height"] = width, height


def level_tiles():
    """Gives each level's tile on the level selection the picture of its districts over its number
    and stars; the padlock of a locked tile covers all three."""
    with open(LEVEL_SELECTION_FILE) as f:
        screen = json.load(f)
    levels = next(c for c in screen["children"] if c["name"] == "Levels")
    for tile in levels["children"]:
        number = int(tile["name"][len("Level"):])
        set_rect(tile, *TILE)
        parts = {c["name"]: c for c in tile["children"] if c["name"] != "District"}
        label = parts["Label"]
        set_rect(label, 220, 60)
        label["position"] = [0, -30, 0]
        next(c for c in label["components"] if c["type"] == "UIText")["fontSize"] = 46
        stars = parts["Stars"]
        stars["position"] = [0, -76, 0]
        set_rect(stars, 160, 40)
        for n, star in enumerate(stars["children"]):
            star["position"] = [(n - 1) * 46, 0, 0]
            set_rect(star, 38, 38)
        if "Lock" in parts:
            set_rect(parts["Lock"], *TILE)
        tile["children"] = [district_picture(LEVEL_DISTRICTS[number - 1])] + list(parts.values())
    with open(LEVEL_SELECTION_FILE, "w") as f:
        json.dump(screen, f, indent=2)
        f.write("\n")


# ---------------------------------------------------------------- end-to-end scripts


def par_seconds(plan_):
    """The time a good drive of a level takes: three stars for time at or under it."""
    return round(plan_["length"] / PAR_SPEED + PAR_STOPS)


def drive_script(number, length):
    """The end-to-end drive of one level, by the autopilot, with the bus of vehicle (number-1) % 5."""
    vehicle = (number - 1) % len(BUS_KINDS)
    lines = [
        "# Level %d end to end (route %.0f m) with the %s: drive to the pick-up stop, park, let the"
        % (number, length, BUS_KINDS[vehicle]["name"]),
        "# passengers board, drive to the drop-off stop, park, and reach the level-complete screen before",
        "# the shortest countdown runs out, at full health. Written by tools/make_main_game_scene.py.",
        "boot",
        "wait 2",
        "store set CurrentLevel %d" % number,
        "set GameEnums.currentVehicleNum %d" % vehicle,
    ]
    if number == 1:
        lines += ["load MainGameScene", "frames 2", "wait 1", "random next 300", "press LevelManager.HelpOkBtn"]
    else:
        lines += ["random next 300", "load MainGameScene", "frames 2"]
    lines += [
        "expect text LevelManager.TimeText \"05 : 00\"",
        "drive-to @PickUpStop 120",
        "expect active ParkingCheck.ParkButton true",
        "press HudBusControls.ParkButtonAction",
        "wait 3.6",
        "expect active LevelManager.ParkBusStops[%d] true" % (number - 1),
        "drive-to LevelManager.ParkBusStops[%d] 150" % (number - 1),
        "expect ParkingCheck.Health 100",
        "press HudBusControls.DestParkButtonAction",
        "expect LevelStars.stars 3",
        "wait 2.1",
        "expect scene LevelComplete",
        "expect store FailedReason missing",
        "expect store Stars%d 3" % number,
    ]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- assembly


def main():
    prefabs = simple_prefabs()
    for kind in BUS_KINDS:
        prefabs[kind["name"]] = bus_prefab(kind)
        prefabs[model_prefab_name(kind)] = model_prefab(kind)
    prefabs["MenuBackdrop"] = menu_backdrop()

    used_streets = set()
    plans = [plan_level(number, used_streets) for number in range(1, LEVEL_COUNT + 1)]

    blocks, lamp_spots = city_blocks()
    contact_shadows([block for district in blocks for block in district["children"]])
    stop_points = [p["pick"][0] for p in plans] + [p["drop"][0] for p in plans]
    lamps = [prefab("Lamp%03d" % n, "Lamp", vec(x, KERB_HEIGHT, z)) for n, (x, z) in enumerate(lamp_spots)
             if min(math.dist((x, z), s) for s in stop_points) > 14]

    extent = (GRID - 1) * BLOCK
    streets = extent + 2 * HALF_STREET + 8
    city = obj("City", children=[
        obj("Ground", vec(extent / 2, -0.5, extent / 2), scale=vec(extent + 400, 1, extent + 400),
            components=[box([1, 1, 1])]),
        obj("Grass", children=grass_around(extent / 2, extent + 400, streets)),
        obj("Streets", children=street_surfaces(extent, streets)),
        obj("Blocks", children=tag_solids(blocks)),
        obj("Markings", children=street_markings()),
        obj("Lamps", children=lamps),
        obj("Furniture", children=tag_solids(street_furniture(stop_points, [l["position"][::2] for l in lamps]))),
        obj("RoadWorks", children=unused_segment_roadworks(plans)),
        obj("EdgeBarrier", children=tag_solids(edge_barrier(extent, streets))),
        obj("Hills", children=hills()),
    ])
    levels = [level_node(i + 1, p) for i, p in enumerate(plans)]
    buses = [prefab(kind["name"], kind["name"], vec(0, -50, -50 - 20 * n), active=False, override={
        kind["car"]: {"ParkingCheck": {"HealthSlider": "Canvas/HUD/HealthBar", "ParkButton": "Canvas/HUD/ParkButton",
                                       "DestButton": "Canvas/HUD/DestButton", "heart": "Canvas/HUD/Heart"},
                    "HitSparks": {"Spark": "Spark"}}})
             for n, kind in enumerate(BUS_KINDS)]
    # The stars' bay is the wider one they always had: a bus the stop answers stands well inside it.
    manager = obj("LevelManager", components=[dict({"type": "DriveRating", "parSeconds": [par_seconds(p) for p in plans],
                                                    "bayLength": STOP_LENGTH, "bayWidth": RATED_BAY_WIDTH},
                                                   **ride_watch_fields(levels)), {
        "type": "LevelManager",
        "Levels": ["Levels/Level%02d" % (i + 1) for i in range(LEVEL_COUNT)],
        "Buses": ["BusTemplates/%s" % kind["name"] for kind in BUS_KINDS],
        "ParkBusStops": ["Levels/Level%02d/DropOffStop" % (i + 1) for i in range(LEVEL_COUNT)],
        "TimeText": "Canvas/HUD/Time",
        "Help": "Canvas/Help",
        "PausePage": "Canvas/PausePage",
        "StartPoints": ["Levels/Level%02d/StartPoint" % (i + 1) for i in range(LEVEL_COUNT)],
        "TimeUpBanner": "Canvas/TimeUp",
    }])
    walker = obj("Walker", vec(0, 1.2, 0), active=False, components=[
        {"type": "CharacterController", "height": 1.8, "radius": 0.4}, {"type": "CharacterControl"},
        mesh("capsule", [0.3, 0.7, 0.4, 1])], children=[obj("Camera", vec(0, 0.7, 0))])
    scene = {
        "comment": "Generated by tools/make_main_game_scene.py; edit the tool, not this file.",
        "objects": [
            manager,
            {"name": "Sun", "rotation": [50, -30, 0]},
            # Heard everywhere alike: distant traffic, wind and birds.
            obj("CityAmbience", components=[{"type": "SoundSource", "sound": "city-ambience", "gain": 0.2}]),
            city,
            traffic(),
            obj("Levels", children=levels),
            obj("BusTemplates", children=buses),
            way_back(),
            walker,
            spark(),
            hud(),
        ],
    }

    menu_buses()
    level_tiles()
    os.makedirs(PREFAB_DIR, exist_ok=True)
    for name, node in prefabs.items():
        with open(os.path.join(PREFAB_DIR, name + ".json"), "w") as f:
            json.dump(node, f, indent=1)
            f.write("\n")
    with open(SCENE_FILE, "w") as f:
        json.dump(scene, f, separators=(",", ":"))
        f.write("\n")
    for i, p in enumerate(plans):
        with open(DRIVE_SCRIPTS % (i + 1), "w") as f:
            f.write(drive_script(i + 1, p["length"]))
        print("Level%02d: route %4.0f m, %d waypoints" % (i + 1, p["length"], len(p["points"])))


if __name__ == "__main__":
    main()
