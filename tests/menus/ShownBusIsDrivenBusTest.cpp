// The bus a menu shows is the bus a level creates: for every vehicle index, the vehicle shop's
// picture (and the bus selection's, where bus n is template n) has the created bus's name, colours,
// proportions, decks and top speed, and the bus selection's playable first bus is the one a level
// drives when no vehicle was chosen.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/GameSession.h"
#include "engine/MeshRenderer.h"
#include "frame/GameEnums.h"
#include "level/LevelManager.h"
#include "physics/VehicleController.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"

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

// What a picture shows, or what a created bus is, in the same terms.
struct BusLook {
    std::string name;
    Color body;
    Color stripe;
    float lengthToHeight = 0;
    bool twoDecks = false;
    bool bonnet = false;
    std::string figures;  // the picture's figures line; for a bus, the parts of it it must hold
    float topSpeedKmh = 0;
    float length = 0;
};

GameObject& Child(const GameObject& parent, std::string_view name) {
    GameObject* child = parent.FindChild(name);
    if (!child) throw std::runtime_error(parent.Name() + " has no " + std::string(name));
    return *child;
}

BusLook Shown(const GameObject& picture) {
    const UIRect& body = *Child(picture, "Body").GetComponent<UIRect>();
    return {Child(picture, "Name").GetComponent<UIText>()->text,
            Child(picture, "Body").GetComponent<UIImage>()->color,
            Child(picture, "Stripe").GetComponent<UIImage>()->color,
            body.width / body.height,
            picture.FindChild("Windows2") != nullptr,
            picture.FindChild("Bonnet") != nullptr,
            Child(picture, "Figures").GetComponent<UIText>()->text};
}

BusLook Driven(const GameObject& bus) {
    const GameObject& body = Child(bus, "Body");
    const Vector3 size = body.LocalScale();
    const VehicleController& drive = *bus.GetComponent<VehicleController>();
    BusLook look{SpelledOut(bus.Name()),
                 body.GetComponent<MeshRenderer>()->color,
                 Child(bus, "Stripe").GetComponent<MeshRenderer>()->color,
                 size.z / size.y,
                 bus.FindChild("Windows2") != nullptr,
                 bus.FindChild("Bonnet") != nullptr,
                 ""};
    look.topSpeedKmh = drive.topSpeedKmh;
    look.length = size.z;
    return look;
}

void ExpectSame(const BusLook& shown, const BusLook& driven, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(shown.name, driven.name);
    EXPECT_EQ(shown.body, driven.body);
    EXPECT_EQ(shown.stripe, driven.stripe);
    EXPECT_NEAR(shown.lengthToHeight, driven.lengthToHeight, 0.05f);
    EXPECT_EQ(shown.twoDecks, driven.twoDecks);
    EXPECT_EQ(shown.bonnet, driven.bonnet);
    EXPECT_NE(shown.figures.find("TOP " + Fixed(driven.topSpeedKmh, 0) + " KM/H"), std::string::npos)
        << shown.figures;
    EXPECT_NE(shown.figures.find(Fixed(driven.length, 1) + " M"), std::string::npos) << shown.figures;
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
    GameObject& Picture(const std::string& holder, const std::string& name) {
        GameObject* canvas = session_.Engine().Find("Canvas");
        if (!canvas) throw std::runtime_error("no Canvas in " + session_.Engine().Scenes().ActiveSceneName());
        return Child(Child(*canvas, holder), name);
    }
    // The bus the level scene creates, on level 2 (no help panel in the way).
    const GameObject& LevelBus() {
        session_.Store().SetInt("CurrentLevel", 2);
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

}  // namespace

TEST(ShownBusIsDrivenBus, EveryShopVehicleAndSelectionBusIsTheTemplateItDrives) {
    for (int index = 0; index < kVehicleCount; ++index) {
        Game game;
        game.Load("VehicleSelection");
        const BusLook inShop = Shown(game.Picture("Vehicles", "Vehicle" + std::to_string(index)));
        // The bus selection's bus n is template n; its bus 5 is template 0.
        const int busNumber = index == 0 ? kVehicleCount : index;
        game.Load("BusSelection");
        const BusLook inSelection = Shown(game.Picture("Buses", "Bus" + std::to_string(busNumber)));
        GameEnums::currentVehicleNum = index;
        const BusLook driven = Driven(game.LevelBus());
        ExpectSame(inShop, driven, "shop vehicle " + std::to_string(index));
        ExpectSame(inSelection, driven, "bus selection's bus " + std::to_string(busNumber));
    }
    GameEnums::currentVehicleNum = 1;
}

TEST(ShownBusIsDrivenBus, TheFirstBusOfTheSelectionIsTheOneALevelDrivesByDefault) {
    Game game;
    game.Load("BusSelection");
    GameObject& first = game.Picture("Buses", "Bus1");
    ASSERT_TRUE(first.ActiveInHierarchy()) << "the selection opens on its first bus";
    const BusLook shown = Shown(first);
    ASSERT_EQ(GameEnums::currentVehicleNum, 1) << "no vehicle chosen in this run";
    ExpectSame(shown, Driven(game.LevelBus()), "default bus");
}

}  // namespace kerbside::test
