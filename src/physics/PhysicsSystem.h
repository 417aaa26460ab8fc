// The physics of a game session: each fixed step it syncs the Bullet world with the scene, drives
// the vehicles from their input (the player's bus from the frame's input), steps the world once by
// exactly the step's length, writes moving bodies back, and then hands out the step's contact and
// trigger events. At time scale 0 the
// runtime calls no fixed step, so everything stands still. A new scene starts an empty world.
// Between steps it answers sweeps through the world's fixed solids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/EngineSystem.h"
#include "platform/SolidSweep.h"

namespace kerbside {

class DriveTape;
class GameObject;
class PhysicsScene;

class PhysicsSystem final : public EngineSystem, public SolidSweep {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void FixedStep(Runtime& runtime, float seconds) override;
    void SceneChanged(Runtime& runtime) override;

    std::size_t BodyCount() const;
    float ClearShare(Vector3 from, Vector3 to, float radius, const GameObject& ignored) override;
    // The player's bus's input passes through `tape` from the next step on; nullptr ends that.
    void SetTape(DriveTape* tape) { tape_ = tape; }
    std::uint64_t StateHash();
    // Called after every step that drove the player's bus, with the bus where the step left it: the
    // steps a tape sees, counted the same in a drive and in its replay.
    void SetPlayerStepWatch(std::function<void(const GameObject& bus)> watch) {
        playerStepWatch_ = std::move(watch);
    }

  private:
    std::unique_ptr<PhysicsScene> scene_;
    DriveTape* tape_ = nullptr;
    std::function<void(const GameObject&)> playerStepWatch_;
};

}  // namespace kerbside
