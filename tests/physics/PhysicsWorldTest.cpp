// The Bullet world as the game sees it: bodies that fall and rest, contacts and triggers told to
// both sides with the other's tag, kinematic bodies that physics leaves alone, time that stands
// still at time scale 0, and the walking character's capsule.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/BoxCollider.h"
#include "platform/CharacterController.h"

namespace kerbside::test {

namespace {

const std::string kFloor = R"({"name": "Floor", "tag": "floor", "position": [0, -0.5, 0],
    "components": [{"type": "BoxCollider", "size": [50, 1, 50]}, {"type": "ContactProbe"}]})";

std::string Crate(float height) {
    return R"({"name": "Crate", "tag": "crate", "position": [0, )" + std::to_string(height) + R"(, 0],
        "components": [{"type": "Rigidbody", "mass": 20}, {"type": "ContactProbe"}],
        "children": [{"name": "CrateShape", "tag": "crateside",
                      "components": [{"type": "BoxCollider"}, {"type": "ContactProbe"}]}]})";
}

}  // namespace

TEST_F(PhysicsFixture, BodyFallsAndComesToRestOnTheGround) {
    BootScene(kFloor + "," + Crate(5));
    Seconds(3);
    GameObject& crate = Object("Crate");
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate.GetComponent<Rigidbody>()->velocity.Length(), 0, 0.01f);
    EXPECT_FALSE(LoggedError());
}

// The crate's collider sits on a child: the child and the body's object hear of the contact, once,
// with the floor's tag; the floor hears of it once with the child collider's tag.
TEST_F(PhysicsFixture, ContactBeginReachesBothSidesOncePerTouch) {
    BootScene(kFloor + "," + Crate(2));
    Seconds(3);
    const auto journal = TakeJournal();
    EXPECT_EQ(Count(journal, "Crate.Begin:floor"), 1);
    EXPECT_EQ(Count(journal, "CrateShape.Begin:floor"), 1);
    EXPECT_EQ(Count(journal, "Floor.Begin:crateside"), 1);
    EXPECT_EQ(journal.size(), 3u) << "a resting body must not touch again";

    // Lifted off and dropped again: a second touch, a second begin.
    Object("Crate").SetPosition({0, 2, 0});
    Seconds(2);
    EXPECT_EQ(Count(TakeJournal(), "Crate.Begin:floor"), 1);
}

TEST_F(PhysicsFixture, TriggerStaysEveryStepInsideAndExitsOnce) {
    BootScene(R"({"name": "Stop", "tag": "busstop", "position": [0, 0, 0],
        "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "ContactProbe"}]},
      {"name": "Mover", "tag": "bus", "position": [-10, 0, 0],
        "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "ContactProbe"}]})");
    GameObject& mover = Object("Mover");
    Frames(3);
    EXPECT_TRUE(TakeJournal().empty());

    mover.SetPosition({0, 0, 0});
    Frames(30);  // 25 physics steps, inside from the first
    auto journal = TakeJournal();
    EXPECT_EQ(Count(journal, "Mover.Stay:busstop"), 25);
    EXPECT_EQ(Count(journal, "Stop.Stay:bus"), 25);
    EXPECT_EQ(Count(journal, "Mover.Exit:busstop"), 0);

    mover.SetPosition({10, 0, 0});
    Frames(30);
    journal = TakeJournal();
    EXPECT_EQ(Count(journal, "Mover.Exit:busstop"), 1);
    EXPECT_EQ(Count(journal, "Stop.Exit:bus"), 1);
    EXPECT_EQ(Count(journal, "Mover.Stay:busstop"), 0);
}

TEST_F(PhysicsFixture, DestroyedOrDeactivatedInsideAVolumeGivesNoExit) {
    BootScene(R"({"name": "Stop", "tag": "busstop",
        "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true}, {"type": "ContactProbe"}]},
      {"name": "A", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "ContactProbe"}]},
      {"name": "B", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "ContactProbe"}]})");
    Frames(6);
    TakeJournal();
    runtime->Destroy(Object("A"));
    Object("B").SetActive(false);
    Frames(30);
    const auto journal = TakeJournal();
    for (const std::string& entry : journal) EXPECT_EQ(entry.find("Exit"), std::string::npos) << entry;
    EXPECT_EQ(Count(journal, "Stop.Stay:Untagged"), 0);
}

TEST_F(PhysicsFixture, KinematicBodyIsNotMovedByPhysicsAndFallsOnceReleased) {
    BootScene(kFloor + R"(, {"name": "Held", "position": [0, 3, 0],
        "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]})");
    Seconds(2);
    GameObject& held = Object("Held");
    EXPECT_EQ(held.Position().y, 3.0f);
    held.GetComponent<Rigidbody>()->isKinematic = false;
    Seconds(2);
    EXPECT_NEAR(held.Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsFixture, NothingMovesAtTimeScaleZero) {
    BootScene(kFloor + "," + Crate(5));
    Seconds(0.3);
    const Vector3 before = Object("Crate").Position();
    runtime->SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(Object("Crate").Position(), before);
    runtime->SetTimeScale(1);
    Seconds(0.2);
    EXPECT_LT(Object("Crate").Position().y, before.y);
}

TEST_F(PhysicsFixture, MovedStaticColliderPushesADynamicBody) {
    BootScene(kFloor + "," + Crate(0.5f) + R"(, {"name": "Pusher", "position": [-3, 1, 0],
        "components": [{"type": "BoxCollider", "size": [1, 2, 4]}]})");
    Seconds(1);
    GameObject& pusher = Object("Pusher");
    for (int frame = 0; frame < 120; ++frame) {
        pusher.SetPosition(pusher.Position() + Vector3{0.05f, 0, 0});  // 3 m/s, as a scene mover does
        Frames(1);
    }
    EXPECT_GT(Object("Crate").Position().x, 2.0f);
}

// Physics keeps what it learnt of the scene between steps while nothing is added, removed or switched
// on or off, and skips objects that did not move: a parent's move, a collider switched off and a
// copy placed after long quiet spells must each still reach the Bullet world.
TEST_F(PhysicsFixture, QuietStepsStillSeeParentMovesSwitchesAndCopies) {
    BootScene(R"({"name": "Ground", "children": [{"name": "Floor", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "size": [50, 1, 50]}]}]},
      {"name": "Shelf", "position": [10, 1.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},)" +
              Crate(0.5f));
    Seconds(1);
    Object("Ground").SetPosition({0, -2, 0});
    Seconds(2);
    EXPECT_NEAR(Object("Crate").Position().y, -1.5f, 0.05f) << "the crate follows the floor's parent down";

    Object("Floor").GetComponent<BoxCollider>()->SetEnabled(false);
    Seconds(1);
    EXPECT_LT(Object("Crate").Position().y, -5.0f) << "a switched-off floor carries nothing";

    GameObject& copy = runtime->Instantiate(Object("Crate"), {10, 4, 0}, Quaternion());
    Seconds(2);
    EXPECT_NEAR(copy.Position().y, 2.5f, 0.05f) << "a copy placed later gets a body and lands on the shelf";
    EXPECT_FALSE(LoggedError());
}

TEST_F(PhysicsFixture, CharacterWalksFallsAndIsStoppedByWalls) {
    BootScene(
        kFloor +
        R"(, {"name": "Wall", "position": [5, 1, 0], "components": [{"type": "BoxCollider", "size": [1, 2, 10]}]},
      {"name": "Walker", "position": [0, 3, 0], "components": [{"type": "CharacterController", "height": 1.8, "radius": 0.4}]})");
    GameObject& walker = Object("Walker");
    auto& controller = *walker.GetComponent<CharacterController>();
    Seconds(1.5);
    EXPECT_NEAR(walker.Position().y, 0.9f, 0.05f);
    EXPECT_TRUE(controller.isGrounded);

    controller.SimpleMove({2, 0, 0});
    Seconds(1);
    EXPECT_NEAR(walker.Position().x, 2.0f, 0.1f);
    Seconds(3);
    EXPECT_NEAR(walker.Position().x, 5 - 0.5f - 0.4f, 0.05f) << "stops at the wall";

    // Sliding along the wall at an angle keeps the part of the move along it.
    controller.SimpleMove({2, 0, 2});
    Seconds(1);
    EXPECT_NEAR(walker.Position().z, 2.0f, 0.15f);
    EXPECT_LT(walker.Position().x, 4.2f);
}

TEST_F(PhysicsFixture, MalformedColliderIsAnErrorNotACrash) {
    BootScene(
        kFloor +
        R"(, {"name": "Hill", "components": [{"type": "HeightFieldCollider", "columns": 3, "rows": 3, "heights": [0, 1]}]})");
    Frames(2);
    EXPECT_TRUE(LoggedError());
}

TEST_F(PhysicsFixture, HeightFieldCarriesABody) {
    BootScene(R"({"name": "Hill", "position": [-5, 0, -5],
        "components": [{"type": "HeightFieldCollider", "columns": 5, "rows": 5, "cellSize": 2.5,
                        "heights": [0, 0, 0, 0, 0,  0, 2, 2, 2, 0,  0, 2, 2, 2, 0,  0, 2, 2, 2, 0,  0, 0, 0, 0, 0]}]},)" +
              Crate(4));
    Seconds(3);
    EXPECT_NEAR(Object("Crate").Position().y, 2.5f, 0.3f) << "rests on the plateau in the grid's middle";
}

}  // namespace kerbside::test
