// The city's furniture and shading in the level scene: street furniture stands on the pavements,
// solid, clear of every level's stops (where people wait and walk) and of the crossings (where
// buses turn and the lights stand); every building has its contact shadow; the stops' shelters
// come in more than one style, each taking up the same room.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace kerbside::test {

namespace {

using nlohmann::json;

// Crossings lie at whole multiples of kBlock on both axes, so a coordinate's remainder by kBlock
// tells where it falls across a street: up to 9 or from 91 is road, and between them lies the
// block with its pavement.
constexpr double kBlock = 100, kHalfStreet = 9, kKerbTop = 0.2;

// A file that is missing or malformed makes the parse throw, which fails the calling test.
json Load(const std::string& relative) {
    std::ifstream in(std::string(KERBSIDE_ASSETS) + "/" + relative);
    return json::parse(in);
}

// Parsed once, on the first call, and kept for the whole run, so references that Named and
// CityPart return into it stay valid.
const json& Scene() {
    static const json scene = Load("scenes/MainGameScene.json");
    return scene;
}

// Returns a reference into the list, which must outlive it. Of several nodes with the same name
// the first wins, and a missing one throws rather than letting a test pass on nothing.
const json& Named(const json& list, const std::string& name) {
    for (const json& node : list)
        if (node.value("name", "") == name) return node;
    throw std::runtime_error("no " + name);
}

const json& CityPart(const std::string& name) {
    return Named(Named(Scene()["objects"], "City")["children"], name);
}

// A node with no components, or no MeshRenderer among them, gives an empty string, so callers can
// compare the result without checking first.
std::string MeshOf(const json& node) {
    for (const json& component : node.value("components", json::array()))
        if (component.value("type", "") == "MeshRenderer") return component.value("mesh", "");
    return "";
}

bool HasCollider(const json& node) {
    for (const json& component : node.value("components", json::array()))
        if (component.value("type", "") == "BoxCollider") return true;
    return false;
}

struct Spot {
    double x, z;
};

double Distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Height is dropped, and the position is the node's own, with no parent's offset added. Comparing
// nodes from different groups therefore holds only while those groups sit unmoved and unturned at
// the origin.
Spot Where(const json& node) {
    return {node["position"][0].get<double>(), node["position"][2].get<double>()};
}

// Both stops of every level, and the shelters that go with them.
struct Stops {
    // Two entries a level, the pick-up's before the drop-off's, in both lists.
    std::vector<Spot> spots;
    std::vector<std::string> shelters;
};

Stops EveryStop() {
    Stops stops;
    for (const json& level : Named(Scene()["objects"], "Levels")["children"]) {
        const json& pickUp = Named(level["children"], "PickUp");
        stops.spots.push_back(Where(Named(pickUp["children"], "PickUpStop")));
        stops.spots.push_back(Where(Named(level["children"], "DropOffStop")));
        stops.shelters.push_back(Named(pickUp["children"], "Shelter").value("prefab", ""));
        stops.shelters.push_back(Named(level["children"], "DropOffShelter").value("prefab", ""));
    }
    return stops;
}

}  // namespace

TEST(CityContent, StreetFurnitureStandsSolidOnThePavementsClearOfStopsAndCrossings) {
    const std::vector<Spot> stops = EveryStop().spots;
    const json& furniture = CityPart("Furniture")["children"];
    // Stops the test here if the list is short, since the loop below would pass on an empty one.
    ASSERT_GT(furniture.size(), 100u) << "the pavements have their furniture";
    std::set<std::string> kinds;
    for (const json& piece : furniture) {
        const std::string name = piece.value("name", "");
        SCOPED_TRACE(name);
        kinds.insert(MeshOf(piece));
        EXPECT_TRUE(HasCollider(piece)) << "furniture is solid";
        const Spot at = Where(piece);
        // For example x = 212 leaves 12, past the kerb at 9, while x = 295 leaves 95, on the road
        // beyond 91. fmod keeps the sign of its input, so a piece at a negative coordinate fails
        // too.
        const double u = std::fmod(at.x, kBlock), v = std::fmod(at.z, kBlock);
        EXPECT_TRUE(u > kHalfStreet && u < kBlock - kHalfStreet && v > kHalfStreet &&
                    v < kBlock - kHalfStreet)
            << "on a block's pavement, not on the road, at " << at.x << ", " << at.z;
        EXPECT_NEAR(piece["position"][1].get<double>(), kKerbTop, 1e-6) << "standing on the kerb's top";
        // The nearest crossing, by rounding each axis. A piece at (212, 110) is measured from
        // (200, 100) and passes at about 15.6, while one at (210, 110) fails at about 14.1
        // although it is on the pavement.
        const Spot crossing{std::round(at.x / kBlock) * kBlock, std::round(at.z / kBlock) * kBlock};
        EXPECT_GE(Distance(at, crossing), 15) << "clear of the crossing's corners";
        for (const Spot& stop : stops) EXPECT_GE(Distance(at, stop), 14) << "clear of a stop";
    }
    // Kinds are told apart by mesh, not by name.
    EXPECT_GE(kinds.size(), 6u) << "benches, bins, signs, bollards, planters and post boxes";
}

TEST(CityContent, EveryBuildingHasAContactShadowOfItsFootprint) {
    int buildings = 0;
    for (const json& district : CityPart("Blocks")["children"])
        for (const json& block : district["children"]) {
            const json& children = block["children"];
            for (const json& building : children) {
                if (MeshOf(building) != "building") continue;
                ++buildings;
                const std::string name = building.value("name", "");
                SCOPED_TRACE(block.value("name", "") + "/" + name);
                // The shadow is a sibling in the same block, so local positions compare directly.
                // It is found by the building's name, which must be unique within the block or the
                // first match is compared twice.
                const json& foot = Named(children, name + "Foot");
                EXPECT_EQ(MeshOf(foot), "contactshadow");
                EXPECT_DOUBLE_EQ(foot["position"][0].get<double>(), building["position"][0].get<double>());
                EXPECT_DOUBLE_EQ(foot["position"][2].get<double>(), building["position"][2].get<double>());
                EXPECT_DOUBLE_EQ(foot["scale"][0].get<double>(), building["scale"][0].get<double>());
                EXPECT_DOUBLE_EQ(foot["scale"][2].get<double>(), building["scale"][2].get<double>());
                EXPECT_FALSE(HasCollider(foot)) << "a shadow is nothing to bump into";
            }
        }
    // Keeps the test from passing when no building was found, for instance after the mesh is
    // renamed.
    EXPECT_GT(buildings, 50);
}

TEST(CityContent, StopsComeInSeveralShelterStylesThatTakeTheSameRoom) {
    const std::vector<std::string> used = EveryStop().shelters;
    const std::set<std::string> styles(used.begin(), used.end());
    EXPECT_GE(styles.size(), 2u);
    const json plain = Load("prefabs/Shelter.json");
    for (const std::string& style : styles) {
        SCOPED_TRACE(style);
        const json shelter = Load("prefabs/" + style + ".json");
        // Compares the whole component lists, order included, so a style may differ from the plain
        // shelter only outside its root's components.
        EXPECT_EQ(shelter["components"], plain["components"]) << "the same collider as every other shelter";
        // Named throws when the plate is absent, and it looks only at direct children, so a plate
        // nested deeper counts as missing.
        EXPECT_NO_THROW(Named(shelter["children"], "SignPlate")) << "the stop's sign";
    }
}

}  // namespace kerbside::test
