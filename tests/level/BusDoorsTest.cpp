// A bus's closed doors, as every template's prefab holds them: each leaf lies in the body's side
// (its face just proud of the body, never standing out of it as an ajar door would), closed (its
// hinge unturned), and the dark doorway behind it shows round it on every edge as a seam, with
// nothing of the doorway in front of the leaf.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace kerbside::test {

namespace {

using nlohmann::json;

// Proud of the body's side by no more than the windows' glass and pillars stand out.
constexpr double kMostProud = 0.06;

json Prefab(const std::string& name) {
    std::ifstream in(std::string(KERBSIDE_ASSETS) + "/prefabs/" + name + ".json");
    return json::parse(in);
}

const json& Child(const json& node, const std::string& name) {
    for (const json& child : node["children"])
        if (child.value("name", "") == name) return child;
    throw std::runtime_error(node.value("name", "?") + " has no child " + name);
}

double At(const json& node, const char* key, int axis, double otherwise) {
    return node.contains(key) ? node[key][axis].get<double>() : otherwise;
}

// The lowest and highest extent of a box part along an axis, in its parent's space.
struct Span {
    double low, high;
};

Span SpanOf(const json& part, int axis, double offset = 0) {
    const double centre = offset + At(part, "position", axis, 0), half = At(part, "scale", axis, 1) / 2;
    return {centre - half, centre + half};
}

}  // namespace

TEST(BusDoorsTest, ClosedDoorsLieFlushInTheirOpenings) {
    for (const char* bus : {"Minibus", "CityBus", "SchoolBus", "DoubleDecker", "Coach"}) {
        const json prefab = Prefab(bus);
        const double side = SpanOf(Child(prefab, "Body"), 0).high;
        for (const char* door : {"RightDoor", "FrontDoor"}) {
            SCOPED_TRACE(std::string(bus) + " " + door);
            const json& hinge = Child(prefab, door);
            for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(At(hinge, "rotation", axis, 0), 0);
            const json& leaf = Child(hinge, "Panel");
            const json& doorway = Child(prefab, std::string(door) + "way");
            const Span across = SpanOf(leaf, 0, At(hinge, "position", 0, 0));
            EXPECT_GT(across.high, side);
            EXPECT_LE(across.high, side + kMostProud);
            EXPECT_GE(across.low, side - 0.01);
            // The doorway lies behind the leaf's face and reaches past its edges.
            EXPECT_LT(SpanOf(doorway, 0).high, across.high);
            for (int axis : {1, 2}) {
                const Span leafSpan = SpanOf(leaf, axis, At(hinge, "position", axis, 0));
                const Span opening = SpanOf(doorway, axis);
                EXPECT_LT(opening.low, leafSpan.low - 0.02) << "axis " << axis;
                EXPECT_GT(opening.high, leafSpan.high + 0.02) << "axis " << axis;
            }
        }
    }
}

}  // namespace kerbside::test
