// The city's districts as the level scene holds them: each has a build of its own (heights, colours,
// spacing, trees, roofs, the size of its buildings), and each level's route runs through the
// districts the level is meant to show, its stops on the kerbs of its first and last district and
// on stretches of street of their own; the level selection's tiles picture those districts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace kerbside::test {

namespace {

using nlohmann::json;

constexpr double kBlock = 100;        // crossing to crossing
constexpr double kHalfStreet = 9;     // street centre to kerb
constexpr double kKerbHalf = 41;      // a block's half width inside its kerbs
constexpr double kStopToBlock = 6.6;  // from the middle of a stop's bay across the pavement into its block

// A level starts and picks up in its first district and drops off in its last; a level of one
// district keeps to it. The first levels stay in the old town, later ones cross the city. Levels
// 1 to 5 on the first row, 6 to 10 on the second, 11 to 15 on the third.
const std::vector<std::vector<std::string>> kLevelDistricts = {
    {"OldTown"},           {"OldTown"},  {"OldTown"},           {"Gardens"},          {"OldTown", "Gardens"},
    {"Gardens"},           {"Docks"},    {"OldTown", "Docks"},  {"Downtown"},         {"Gardens", "Downtown"},
    {"Docks", "Downtown"}, {"Downtown"}, {"Downtown", "Docks"}, {"Gardens", "Docks"}, {"OldTown", "Downtown"},
};

const json& Read(const std::string& path) {
    static std::map<std::string, json> files;
    auto [at, fresh] = files.try_emplace(path);
    if (fresh) {
        std::ifstream in(std::string(KERBSIDE_ASSETS) + "/" + path);
        at->second = json::parse(in);
    }
    return at->second;
}

const json& Scene() { return Read("scenes/MainGameScene.json"); }

// A node's children, or its components: none when the node has no such list.
const json& List(const json& node, const char* key) {
    static const json none = json::array();
    return node.contains(key) ? node[key] : none;
}

const json& Child(const json& node, const std::string& name) {
    for (const json& child : List(node, "children"))
        if (child.value("name", "") == name) return child;
    throw std::runtime_error("no child " + name);
}

const json& Top(const std::string& name) {
    for (const json& top : Scene()["objects"])
        if (top.value("name", "") == name) return top;
    throw std::runtime_error("no object " + name);
}

struct Point {
    double x, z;
};

Point Ground(const json& node) {
    return {node["position"][0].get<double>(), node["position"][2].get<double>()};
}

const json* Component(const json& node, const std::string& type) {
    for (const json& component : List(node, "components"))
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

struct Figures {
    std::vector<Point> blocks;  // centres
    int buildings = 0, trees = 0, ridgeRoofs = 0;
    double tallest = 0, heightSum = 0, largestFootprint = 0;
    double colour[3] = {0, 0, 0};  // summed over the buildings
    double colourfulness = 0;      // summed: how far a building's colour is from grey
    double MeanHeight() const { return buildings ? heightSum / buildings : 0; }
    double Mean(double sum) const { return buildings ? sum / buildings : 0; }
    double PerBlock(int count) const {
        return static_cast<double>(count) / static_cast<double>(blocks.size());
    }
};

std::map<std::string, Figures> Districts() {
    std::map<std::string, Figures> out;
    for (const json& district : Child(Top("City"), "Blocks")["children"]) {
        Figures& figures = out[district["name"].get<std::string>()];
        for (const json& block : district["children"]) {
            figures.blocks.push_back(Ground(block));
            for (const json& part : List(block, "children")) {
                const json* shape = Component(part, "MeshRenderer");
                const std::string name = part.value("name", "");
                if (shape && shape->value("mesh", "") == "tree") {
                    ++figures.trees;
                } else if (part.contains("rotation") && part["rotation"][0].get<double>() == 45) {
                    ++figures.ridgeRoofs;
                } else if (part.contains("rotation") && part["rotation"][2].get<double>() == 45) {
                    ++figures.ridgeRoofs;
                } else if (Component(part, "BoxCollider") && name != "Kerb") {
                    const json& scale = part["scale"];
                    const double height = scale[1].get<double>();
                    ++figures.buildings;
                    figures.heightSum += height;
                    figures.tallest = std::max(figures.tallest, height);
                    figures.largestFootprint =
                        std::max(figures.largestFootprint, scale[0].get<double>() * scale[2].get<double>());
                    const json& rgb = (*shape)["color"];
                    double lowest = 1, highest = 0;
                    for (int c = 0; c < 3; ++c) {
                        figures.colour[c] += rgb[c].get<double>();
                        lowest = std::min(lowest, rgb[c].get<double>());
                        highest = std::max(highest, rgb[c].get<double>());
                    }
                    figures.colourfulness += highest - lowest;
                }
            }
        }
    }
    return out;
}

// Inside one of the district's blocks or on a street that lines one.
bool InArea(const Figures& district, Point p, double halfWidth = kBlock / 2 + kHalfStreet) {
    return std::any_of(district.blocks.begin(), district.blocks.end(), [&](Point c) {
        return std::fabs(p.x - c.x) <= halfWidth + 0.5 && std::fabs(p.z - c.z) <= halfWidth + 0.5;
    });
}

// The block on a stop's kerb side: a stop faces along its lane, with the kerb on its right.
Point KerbSideOf(const json& stop) {
    const double yaw = stop["rotation"][1].get<double>() * std::numbers::pi / 180;
    const Point at = Ground(stop);
    return {at.x + std::cos(yaw) * kStopToBlock, at.z - std::sin(yaw) * kStopToBlock};
}

std::vector<Point> Waypoints(const json& level) {
    std::vector<Point> out;
    for (const json& waypoint : Child(level, "Route")["children"]) out.push_back(Ground(waypoint));
    return out;
}

double LengthInside(const Figures& district, const std::vector<Point>& route) {
    double length = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Point mid{(route[i].x + route[i + 1].x) / 2, (route[i].z + route[i + 1].z) / 2};
        if (InArea(district, mid))
            length += std::hypot(route[i + 1].x - route[i].x, route[i + 1].z - route[i].z);
    }
    return length;
}

}  // namespace

TEST(DistrictContent, EachDistrictHasABuildOfItsOwn) {
    const auto districts = Districts();
    ASSERT_EQ(districts.size(), 4u);
    // Ranges for each district's figures; "-" marks no bound on that figure.
    struct Character {
        const char* district;
        double minMeanHeight, maxMeanHeight;  // metres
        double minTallest, maxTallest;
        double minBuildingsPerBlock, maxBuildingsPerBlock;
        double minTreesPerBlock;
        double minRoofsPerBuilding;
        double minLargestFootprint;                 // square metres
        double minColourfulness, maxColourfulness;  // a building's brightest channel less its darkest
    };
    const Character table[] = {
        // Grey and blue towers well over the rest, yet under the stops' beacons (70 m), no trees,
        // flat roofs.
        {"Downtown", 25, 65, 45, 65, 4, 12, 0, 0, 0, 0, 0.2},
        // Many low houses in colours, shoulder to shoulder, each under a ridge roof.
        {"OldTown", 6, 13, 8, 13, 10, 20, 0, 1, 0, 0.25, 1},
        // Few small pale houses among many trees.
        {"Gardens", 4, 9, 5, 9, 0, 4, 5, 0, 0, 0, 0.3},
        // Low sheds and bright containers round one big shed, and a crane or chimney over them.
        {"Docks", 3, 14, 25, 40, 6, 14, 0, 0, 1500, 0.3, 1},
    };
    for (const Character& row : table) {
        SCOPED_TRACE(row.district);
        ASSERT_TRUE(districts.count(row.district));
        const Figures& f = districts.at(row.district);
        EXPECT_GE(f.blocks.size(), 4u);
        EXPECT_GE(f.MeanHeight(), row.minMeanHeight);
        EXPECT_LE(f.MeanHeight(), row.maxMeanHeight);
        EXPECT_GE(f.tallest, row.minTallest);
        EXPECT_LE(f.tallest, row.maxTallest);
        EXPECT_GE(f.PerBlock(f.buildings), row.minBuildingsPerBlock);
        EXPECT_LE(f.PerBlock(f.buildings), row.maxBuildingsPerBlock);
        EXPECT_GE(f.PerBlock(f.trees), row.minTreesPerBlock);
        EXPECT_GE(f.ridgeRoofs, f.buildings * row.minRoofsPerBuilding);
        EXPECT_GE(f.largestFootprint, row.minLargestFootprint);
        EXPECT_GE(f.Mean(f.colourfulness), row.minColourfulness);
        EXPECT_LE(f.Mean(f.colourfulness), row.maxColourfulness);
    }
    // And no two districts share a palette: their buildings' mean colours lie well apart.
    for (const auto& [one, a] : districts)
        for (const auto& [other, b] : districts) {
            if (one >= other) continue;
            const double apart = std::hypot(a.Mean(a.colour[0]) - b.Mean(b.colour[0]),
                                            a.Mean(a.colour[1]) - b.Mean(b.colour[1]),
                                            a.Mean(a.colour[2]) - b.Mean(b.colour[2]));
            EXPECT_GT(apart, 0.15) << one << " and " << other << " look alike";
        }
}

TEST(DistrictContent, EachLevelsRouteRunsThroughItsDistricts) {
    const auto districts = Districts();
    const json& levels = Top("Levels");
    for (std::size_t i = 0; i < kLevelDistricts.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Level%02d", static_cast<int>(i + 1));
        SCOPED_TRACE(name);
        const json& level = Child(levels, name);
        const Figures& first = districts.at(kLevelDistricts[i].front());
        const Figures& last = districts.at(kLevelDistricts[i].back());
        const std::vector<Point> route = Waypoints(level);
        ASSERT_GE(route.size(), 2u);
        EXPECT_TRUE(InArea(first, Ground(Child(level, "StartPoint"))))
            << "starts in " << kLevelDistricts[i].front();
        EXPECT_TRUE(InArea(first, KerbSideOf(Child(Child(level, "PickUp"), "PickUpStop")), kKerbHalf))
            << "picks up on a kerb of " << kLevelDistricts[i].front();
        EXPECT_TRUE(InArea(last, KerbSideOf(Child(level, "DropOffStop")), kKerbHalf))
            << "drops off on a kerb of " << kLevelDistricts[i].back();
        if (kLevelDistricts[i].size() == 1) {
            for (Point p : route) EXPECT_TRUE(InArea(first, p)) << "leaves at " << p.x << " " << p.z;
        } else {
            for (const std::string& district : kLevelDistricts[i])
                EXPECT_GE(LengthInside(districts.at(district), route), 150) << "through " << district;
        }
    }
}

// A level's stop bays lie on stretches of street (crossing to crossing) that no other level's
// stop uses, on either kerb.
TEST(DistrictContent, NoTwoStopsShareAStretchOfStreet) {
    std::map<std::string, std::string> taken;
    for (const json& level : Top("Levels")["children"]) {
        const std::string name = level["name"];
        for (const json* stop :
             {&Child(Child(level, "PickUp"), "PickUpStop"), &Child(level, "DropOffStop")}) {
            const Point at = Ground(*stop);
            const bool northSouth = std::lround((*stop)["rotation"][1].get<double>()) % 180 == 0;
            const double across = northSouth ? at.x : at.z, along = northSouth ? at.z : at.x;
            const std::string stretch = std::string(northSouth ? "x=" : "z=") +
                                        std::to_string(std::lround(across / kBlock) * 100) + " block " +
                                        std::to_string(static_cast<int>(std::floor(along / kBlock)));
            const auto [other, fresh] = taken.emplace(stretch, name);
            EXPECT_TRUE(fresh) << name << " and " << other->second << " both stop on " << stretch;
        }
    }
    EXPECT_EQ(taken.size(), 30u);
}

// Each tile of the level selection pictures its level's districts (the parts are named after
// them), and a locked tile's padlock covers the picture: drawn last, as large as the tile.
TEST(DistrictContent, EachLevelTilePicturesItsDistrictsUnderItsPadlock) {
    const json& tiles = Child(Read("prefabs/LevelSelectionScreen.json"), "Levels");
    for (std::size_t i = 0; i < kLevelDistricts.size(); ++i) {
        const std::string name = "Level" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        const json& tile = Child(tiles, name);
        std::set<std::string> shown;
        for (const json& part : List(Child(tile, "District"), "children"))
            for (const char* district : {"Downtown", "OldTown", "Gardens", "Docks"})
                if (part["name"].get<std::string>().rfind(district, 0) == 0) shown.insert(district);
        EXPECT_EQ(shown, std::set<std::string>(kLevelDistricts[i].begin(), kLevelDistricts[i].end()));
        if (i == 0) continue;  // level 1 is never locked
        const json& children = tile["children"];
        ASSERT_EQ(children.back().value("name", ""), "Lock");
        const json* lock = Component(children.back(), "UIRect");
        const json* own = Component(tile, "UIRect");
        ASSERT_TRUE(lock && own);
        EXPECT_EQ((*lock)["width"], (*own)["width"]);
        EXPECT_EQ((*lock)["height"], (*own)["height"]);
    }
}

// What waits at a stop stands on the pavement, clear of every solid thing in the blocks: the
// shelters of both stops and the passengers at the pick-up.
TEST(DistrictContent, EveryStopsShelterAndPassengersStandClearOfTheBlocks) {
    struct Footprint {
        std::string name;
        Point centre, half;
    };
    std::vector<Footprint> solids;
    for (const json& district : Child(Top("City"), "Blocks")["children"])
        for (const json& block : district["children"])
            for (const json& part : List(block, "children")) {
                const json* collider = Component(part, "BoxCollider");
                if (!collider || part.value("name", "") == "Kerb") continue;
                const json& scale = part["scale"];
                const Point at{Ground(block).x + Ground(part).x, Ground(block).z + Ground(part).z};
                solids.push_back({block["name"].get<std::string>() + "/" + part["name"].get<std::string>(),
                                  at,
                                  {(*collider)["size"][0].get<double>() * scale[0].get<double>() / 2,
                                   (*collider)["size"][2].get<double>() * scale[2].get<double>() / 2}});
            }
    auto expectClear = [&](const std::string& what, Point at, Point half) {
        for (const Footprint& solid : solids)
            EXPECT_FALSE(std::fabs(at.x - solid.centre.x) < half.x + solid.half.x &&
                         std::fabs(at.z - solid.centre.z) < half.z + solid.half.z)
                << what << " stands in " << solid.name;
    };
    // The shelter's roof and sign, across and along it, turned with it by quarter turns.
    auto shelter = [&](const std::string& what, const json& node) {
        const bool quarter = std::lround(node["rotation"][1].get<double>() / 90) % 2 != 0;
        expectClear(what, Ground(node), quarter ? Point{0.8, 2.4} : Point{2.4, 0.8});
    };
    for (const json& level : Top("Levels")["children"]) {
        const std::string name = level["name"];
        const json& pickUp = Child(level, "PickUp");
        shelter(name + " pick-up shelter", Child(pickUp, "Shelter"));
        shelter(name + " drop-off shelter", Child(level, "DropOffShelter"));
        for (const char* passenger : {"Passenger1", "Passenger2"})
            expectClear(name + " " + passenger, Ground(Child(pickUp, passenger)), {0.3, 0.3});
    }
}

}  // namespace kerbside::test
