// The game's bus templates on a proving ground: each template's prefab, stripped of the game's
// behaviours (its drive, body and colliders kept), stands on a wide flat ground, with whatever
// else a test puts in its way. Measures of the drive (0-50 km/h, braking, turning) live here too.
#pragma once

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace kerbside::test {

inline const std::vector<std::string>& BusTemplateNames() {
    static const std::vector<std::string> names = {"Minibus", "CityBus", "SchoolBus", "DoubleDecker",
                                                   "Coach"};
    return names;
}

class BusTemplateFixture : public PhysicsFixture {
  protected:
    // Boots the ground with the template `name` at the origin facing +z, and `extraObjects`.
    void BootBus(const std::string& name, const std::string& extraObjects = "", float yawDegrees = 0) {
        CopyStrippedPrefab(name);
        BootScene(R"({"name": "Ground", "position": [0, -0.5, 0],
                      "components": [{"type": "BoxCollider", "size": [600, 1, 600]}]},
                     {"name": "Bus", "prefab": ")" +
                  name + R"(", "position": [0, 0, -250], "rotation": [0, )" + std::to_string(yawDegrees) +
                  R"(, 0]})" + (extraObjects.empty() ? "" : "," + extraObjects));
        Seconds(1);  // settle on the springs
    }
    // Frames until `done` or `limit` seconds; the seconds it took.
    template <class Done>
    double Until(Done done, double limit) {
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            Frames(1);
            if (done()) return frame / 60.0;
        }
        return limit;
    }
    float Kmh() { return Bus().speedKmh; }
    // Full throttle from rest to 50 km/h: the seconds it takes.
    double ZeroToFifty() {
        Drive({1, 0, 0, false});
        return Until([&] { return Kmh() >= 50; }, 40);
    }
    // Up to 50 km/h, then full brake: the metres to rest.
    float BrakingFromFifty() {
        ZeroToFifty();
        const Vector3 start = Object("Bus").Position();
        Drive({0, 1, 0, false});
        Until([&] { return std::fabs(Kmh()) < 0.2f; }, 20);
        return Vector3::Distance(start, Object("Bus").Position());
    }
    // Full lock at walking pace: the diameter of the circle the bus root drives.
    float TurningCircle() {
        Drive({0.3f, 0, 1, false});
        Seconds(4);
        Vector3 lowest = Object("Bus").Position(), highest = lowest;
        for (int frame = 0; frame < 60 * 25; ++frame) {
            Frames(1);
            const Vector3 p = Object("Bus").Position();
            lowest = {std::min(lowest.x, p.x), 0, std::min(lowest.z, p.z)};
            highest = {std::max(highest.x, p.x), 0, std::max(highest.z, p.z)};
        }
        return std::max(highest.x - lowest.x, highest.z - lowest.z);
    }

    // Full lock to the right, held at 5 km/h as a turning circle is measured: the diameter of the
    // circle the outer front tyre's outer edge drives (kerb to kerb). `halfWidth` is the tyre edge's
    // distance from the bus's middle.
    float KerbToKerbCircle(float halfWidth) {
        const auto crawl = [&] {
            const float error = 5 - Kmh();
            Drive({std::clamp(0.1f + 0.3f * error, 0.0f, 1.0f), error < -1 ? 0.2f : 0.0f, 1, false});
            Frames(1);
        };
        for (int frame = 0; frame < 60 * 6; ++frame) crawl();
        const auto edge = [&] {
            const GameObject& bus = Object("Bus");
            return bus.Position() + bus.Forward() * FrontAxle() - bus.Right() * halfWidth;
        };
        Vector3 lowest = edge(), highest = lowest;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            crawl();
            const Vector3 p = edge();
            lowest = {std::min(lowest.x, p.x), 0, std::min(lowest.z, p.z)};
            highest = {std::max(highest.x, p.x), 0, std::max(highest.z, p.z)};
        }
        return std::max(highest.x - lowest.x, highest.z - lowest.z);
    }
    float FrontAxle() {
        float front = -1e9f;
        for (const Vector3& wheel : Bus().wheelPositions) front = std::max(front, wheel.z);
        return front;
    }
    // Full throttle from rest until the speed gains less than 0.1 km/h in a second: that speed.
    float TopSpeed() {
        Drive({1, 0, 0, false});
        float before = -1;
        for (int second = 0; second < 60 && Kmh() - before >= 0.1f; ++second) {
            before = Kmh();
            Seconds(1);
        }
        return Kmh();
    }

    // The game's prefab `name`, without its game behaviours, for the test's scene to place.
    void CopyStrippedPrefab(const std::string& name) {
        std::ifstream in(std::string(KERBSIDE_ASSETS) + "/prefabs/" + name + ".json");
        nlohmann::json prefab = nlohmann::json::parse(in);
        Strip(prefab);
        std::ofstream(folder.File("prefabs/" + name + ".json")) << prefab.dump();
    }

  private:
    static void Strip(nlohmann::json& node) {
        if (node.contains("components")) {
            nlohmann::json kept = nlohmann::json::array();
            for (const nlohmann::json& component : node["components"])
                if (IsEnginePart(component.value("type", ""))) kept.push_back(component);
            node["components"] = kept;
        }
        if (node.contains("children"))
            for (nlohmann::json& child : node["children"]) Strip(child);
    }
    static bool IsEnginePart(const std::string& type) {
        return type == "Rigidbody" || type == "VehicleController" || type == "VehicleGauge" ||
               type == "BoxCollider" || type == "MeshRenderer";
    }
};

}  // namespace kerbside::test
