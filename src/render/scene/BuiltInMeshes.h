// The shapes a MeshRenderer can name. Primitives fit a 1x1x1 box centred on the object
// ("plane" is 1x1 at y = 0, facing up); "wheel" is the cylinder turned about x. Composed models
// are in metres at scale 1 with their origin on the ground at their centre:
//   bus 2.5 x 3.2 x 12 (windows, doors, wheels, lights), car 1.8 x 1.45 x 4.2, tree about 6 m high,
//   lamp 6 m, barrier 2 m x 1 m, passenger 1.8 m, trafficcone 0.75 m.
// "building" is the cube with storey-sized window rows; "road" the plane with lane markings;
// "asphalt", "paving" and "grass" the cube with the ground's patterns, "hill" the sphere in grass;
// "contactshadow" the darkening round a unit footprint (a building's), 1.6 m wide at any scale.
// Street furniture, origin on the ground: bench 1.8 m (seat facing -z), litterbin 0.95 m,
// streetsign 2.6 m (name plate across x), roadsign 2.45 m (facing -z), bollard 0.9 m, planter
// 1.2 m square, postbox 1.3 m.
// Round shapes also come coarse, with a few facets, and street furniture without its small parts,
// for where they are drawn a few pixels wide; the composed models (bus, car, lamp, barrier,
// passenger, cone) in a far form of a few boxes, for where they are drawn a few dozen pixels wide.
// The buses' and cars' parts take their pictures from the buses' atlas: "busbody", "busroof",
// "busglass", "routesign", "destinationsign", "taillamp", "headlamp", "carbody" and "carcabin" are
// unit boxes, "tyre" the unit cylinder about x (as "wheel").
#pragma once

#include <string>
#include <vector>

#include "BusAtlas.h"
#include "MeshBuilder.h"
#include "SurfaceKind.h"

namespace kerbside {

struct BuiltInMesh {
    std::string name;
    SurfaceKind surface = SurfaceKind::Plain;
    std::vector<MeshVertex> vertices;
    std::vector<MeshVertex> coarseVertices;  // empty: the shape has no coarse form
    bool farForm = false;                    // the coarse form is a simpler model, not fewer facets
    AtlasFaces atlas;                        // of an Atlas surface
};

std::vector<BuiltInMesh> BuildBuiltInMeshes();

}  // namespace kerbside
