/*
 * Forwards each call to one owned PhysicsScene and replaces that scene whole on a scene change,
 * while the tape and the watch live here and so carry over.
 */
#include "PhysicsSystem.h"

#include "PhysicsScene.h"

namespace kerbside {

PhysicsSystem::PhysicsSystem() : scene_(std::make_unique<PhysicsScene>()) {}
// Defined here because destroying the unique_ptr needs PhysicsScene complete, which the header
// only declares.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep(Runtime& runtime, float seconds) {
    const GameObject* playerBus = scene_->Step(runtime, seconds, tape_);
    if (playerBus && playerStepWatch_) playerStepWatch_(*playerBus);
}

void PhysicsSystem::SceneChanged(Runtime&) { scene_ = std::make_unique<PhysicsScene>(); }

std::size_t PhysicsSystem::BodyCount() const { return scene_->BodyCount(); }

float PhysicsSystem::ClearShare(Vector3 from, Vector3 to, float radius, const GameObject& ignored) {
    return scene_->ClearShare(from, to, radius, ignored);
}

std::uint64_t PhysicsSystem::StateHash() { return scene_->StateHash(); }

}  // namespace kerbside
