// The bus a menu shows is the bus a level creates: for every vehicle index, the vehicle shop's
// stage (and the bus selection's, where bus n is template n) shows, under the created bus's name
// and figures, a model made of the very parts the created bus is drawn with, turning; and the bus
// selection opens on the bus the level will drive, its first bus when no vehicle was chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "engine/MeshRenderer.h"
#include "level/LevelManager.h"
#include "menus/CarSelectionHandler.h"
#include "physics/VehicleController.h"
#include "platform/UIText.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "session/GameSession.h"

namespace kerbside::test {

namespace {

constexpr int kVehicleCount = 5;

// "DoubleDecker(Clone)" is shown as "DOUBLE DECKER".
std::string SpelledOut(std::string name) {
    name = name.substr(0, name.find('('));
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) out += ' ';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    }
    return out;
}

std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// One drawn part of a model, where it sits below the model's root.
struct Part {
    std::string path;
    std::string mesh;
    Color color;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool operator==(const Part&) const = default;
    bool operator<(const Part& o) const { return path < o.path; }
};

// The outside of a model: a bus's "Cockpit" (its interior) is drawn only from its own cab.
void CollectParts(const GameObject& object, const std::string& path, std::vector<Part>& parts) {
    for (const auto& child : object.Children()) {
        if (child->Name() == "Cockpit") continue;
        const std::string at = path + "/" + child->Name();
        if (const MeshRenderer* drawn = child->GetComponent<MeshRenderer>())
            parts.push_back({at, drawn->mesh, drawn->color, child->LocalPosition(), child->LocalRotation(),
                             child->LocalScale()});
        CollectParts(*child, at, parts);
    }
}

std::vector<Part> PartsOf(const GameObject& model) {
    std::vector<Part> parts;
    CollectParts(model, "", parts);
    std::sort(parts.begin(), parts.end());
    return parts;
}

GameObject& Child(const GameObject& parent, std::string_view name) {
    GameObject* child = parent.FindChild(name);
    if (!child) throw std::runtime_error(parent.Name() + " has no " + std::string(name));
    return *child;
}

// What a menu shows: its entry's texts and the parts of the stage's model.
struct Shown {
    std::string name;
    std::string figures;
    std::string model;  // empty: the stage shows none
    std::vector<Part> parts;
};

void ExpectShowsBus(const Shown& shown, const GameObject& bus, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(shown.model.empty()) << "the stage shows no model";
    EXPECT_EQ(shown.name, SpelledOut(bus.Name()));
    const float top = bus.GetComponent<VehicleController>()->topSpeedKmh;
    const float length = Child(bus, "Body").LocalScale().z;
    EXPECT_NE(shown.figures.find("TOP " + Fixed(top, 0) + " KM/H"), std::string::npos) << shown.figures;
    EXPECT_NE(shown.figures.find(Fixed(length, 1) + " M"), std::string::npos) << shown.figures;
    const std::vector<Part> driven = PartsOf(bus);
    EXPECT_GT(driven.size(), 20u) << "a bus of a few boxes";
    const auto [stageAt, levelAt] =
        std::mismatch(shown.parts.begin(), shown.parts.end(), driven.begin(), driven.end());
    EXPECT_TRUE(stageAt == shown.parts.end() && levelAt == driven.end())
        << shown.model << " (" << shown.parts.size() << " parts) and the level's " << bus.Name() << " ("
        << driven.size() << ") part at " << (stageAt != shown.parts.end() ? stageAt->path : levelAt->path);
}

class Game {
  public:
    Game() : session_(Options()) {
        session_.Boot();
        Seconds(2);
    }
    void Load(const std::string& scene) {
        session_.Engine().Scenes().Load(scene);
        Seconds(0.1);
    }
    void Seconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            session_.Engine().RunFrame(kFrameTicks60);
    }
    SettingsStore& Store() { return session_.Store(); }
    GameObject& Find(const std::string& name) {
        GameObject* found = session_.Engine().Find(name);
        if (!found)
            throw std::runtime_error("no " + name + " in " + session_.Engine().Scenes().ActiveSceneName());
        return *found;
    }
    // The active entry of a menu's holder, and the one model of the stage that is shown.
    Shown Showing(const std::string& holder) {
        Shown shown;
        for (const auto& entry : Child(Find("Canvas"), holder).Children())
            if (entry->ActiveInHierarchy()) {
                EXPECT_TRUE(shown.name.empty()) << "two entries shown at once";
                shown.name = Child(*entry, "Name").GetComponent<UIText>()->text;
                shown.figures = Child(*entry, "Figures").GetComponent<UIText>()->text;
            }
        for (const auto& model : Child(Find("Stage"), "Turntable").Children())
            if (model->ActiveInHierarchy() && model->Name() != "Disc") {
                EXPECT_TRUE(shown.model.empty()) << "two models on the stage at once";
                shown.model = model->Name();
                shown.parts = PartsOf(*model);
            }
        return shown;
    }
    // The bus the level scene creates, on level 2 (no help panel in the way).
    const GameObject& LevelBus() {
        Progress::Of(session_.Engine()).SetCurrentLevel(2);
        Load("MainGameScene");
        const GameObject* bus = LevelManager::Instance.Get()->PlayerBus().Get();
        if (!bus) throw std::runtime_error("the level created no bus");
        return *bus;
    }

  private:
    static SessionOptions Options() {
        SessionOptions options;
        options.echoLog = false;
        return options;
    }
    GameSession session_;
};

// The turntable's turn about the vertical, in degrees.
float TurntableYaw(Game& game) { return Child(game.Find("Stage"), "Turntable").LocalEulerAngles().y; }

}  // namespace

TEST(ShownBusIsDrivenBus, EveryShopVehicleAndSelectionBusIsTheTemplateItDrives) {
    for (int index = 0; index < kVehicleCount; ++index) {
        Game game;
        game.Store().SetInt(stored_keys::kTotalVehiclesUnlocked, kVehicleCount);
        // The shop opens on the vehicle shown last.
        CarSelectionHandler::carIndex = index;
        game.Load("VehicleSelection");
        const Shown inShop = game.Showing("Vehicles");
        // The bus selection's bus n is template n; its bus 5 is template 0. It opens on the bus
        // of the vehicle chosen.
        const int busNumber = index == 0 ? kVehicleCount : index;
        Progress::run.chosenVehicle = index;
        game.Load("BusSelection");
        game.Seconds(0.1);
        const Shown inSelection = game.Showing("Buses");
        const float yaw = TurntableYaw(game);
        game.Seconds(1);
        EXPECT_NE(TurntableYaw(game), yaw) << "the stage stands still";
        const GameObject& driven = game.LevelBus();
        ExpectShowsBus(inShop, driven, "shop vehicle " + std::to_string(index));
        ExpectShowsBus(inSelection, driven, "bus selection's bus " + std::to_string(busNumber));
    }
    CarSelectionHandler::carIndex = 0;
    Progress::run.chosenVehicle = 1;
}

TEST(ShownBusIsDrivenBus, TheFirstBusOfTheSelectionIsTheOneALevelDrivesByDefault) {
    Game game;
    game.Load("BusSelection");
    ASSERT_TRUE(Child(Child(game.Find("Canvas"), "Buses"), "Bus1").ActiveInHierarchy())
        << "the selection opens on its first bus";
    const Shown shown = game.Showing("Buses");
    ASSERT_EQ(Progress::run.chosenVehicle, 1) << "no vehicle chosen in this run";
    ExpectShowsBus(shown, game.LevelBus(), "default bus");
}

}  // namespace kerbside::test
