// Every level of the level scene shows the way: both stops carry a beacon seen over the roofs and
// chevrons on the road along their leg of the route, the bays have painted kerbs, and the HUD's
// instruments follow each level's route.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace kerbside::test {

namespace {

using nlohmann::json;

// Reads the level scene's JSON as plain data, without starting the game, and checks the nodes that
// guide the player in each level. Path walks down from the top-level objects by name and throws
// when a name is missing, while Child takes one step and returns null for its caller to judge. The
// scene is parsed on the first call and kept for the whole run, so the references and pointers
// handed out stay valid.
const json& Scene() {
    static const json scene = [] {
        std::ifstream in(std::string(KERBSIDE_ASSETS) + "/scenes/MainGameScene.json");
        return json::parse(in);
    }();
    return scene;
}

// Points into the given node, so that node must outlive the result; of several children with one
// name the first wins.
const json* Child(const json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const json& child : node["children"])
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

// With "Levels", "Level01" the first name is sought among the scene's top objects and the second
// among that object's children. The list needs at least one name, since the result is dereferenced
// at the end.
const json& Path(std::initializer_list<std::string> names) {
    const json* node = nullptr;
    for (const std::string& name : names) {
        const json* next = nullptr;
        if (!node) {
            for (const json& top : Scene()["objects"])
                if (top.value("name", "") == name) next = &top;
        } else {
            next = Child(*node, name);
        }
        if (!next) throw std::runtime_error("no " + name);
        node = next;
    }
    return *node;
}

// A failed ASSERT leaves only this helper, so the level's other stop is still checked.
void ExpectWayMarks(const json& stop, const std::string& where) {
    SCOPED_TRACE(where);
    const json* beacon = Child(stop, "Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_GT(beacon->at("scale")[1].get<double>(), 45) << "the beacon must rise over the tallest building";
    EXPECT_NE(Child(stop, "BeaconArrow"), nullptr);
    const json* arrows = Child(stop, "Arrows");
    ASSERT_NE(arrows, nullptr);
    EXPECT_GE(arrows->value("children", json::array()).size(), 3u) << "chevrons along the leg";
}

}  // namespace

TEST(WayFindingContent, EveryLevelsStopsHaveABeaconChevronsAndPaintedKerbs) {
    const json& hud = Path({"Canvas", "HUD"});
    json instruments;
    for (const json& component : hud["components"])
        if (component.value("type", "") == "DriveInstruments") instruments = component;
    ASSERT_FALSE(instruments.is_null()) << "the HUD has its instruments";
    for (int level = 1; level <= 15; ++level) {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", level);
        const json& node = Path({"Levels", name});
        ExpectWayMarks(*Child(*Child(node, "PickUp"), "PickUpStop"), std::string(name) + " pick-up");
        ExpectWayMarks(*Child(node, "DropOffStop"), std::string(name) + " drop-off");
        EXPECT_NE(Child(*Child(node, "PickUp"), "KerbPaint"), nullptr) << name;
        EXPECT_NE(Child(node, "DropOffKerbPaint"), nullptr) << name;
        EXPECT_GE(Child(node, "Route")->value("children", json::array()).size(), 2u) << name;
        // The array counts from 0, so level 1 is entry 0 and must read "Levels/Level01/Route".
        EXPECT_EQ(instruments["Routes"][level - 1], std::string("Levels/") + name + "/Route");
    }
}

}  // namespace kerbside::test
