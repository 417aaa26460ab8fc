// Lifecycle order, deferred destroy, handles and keep-alive objects.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kerbside::test {

using Journal = std::vector<std::string>;

// Both scene files are written before the runtime starts, and Boot loads Two, so each test begins
// with that load's callbacks still in the journal. Tests about later moments run one frame and
// throw those entries away with TakeJournal.
class LifecycleTest : public EngineFixture {
  protected:
    void SetUp() override {
        WriteScene("Two", R"({"objects": [
            {"name": "A", "components": [{"type": "Probe"}]},
            {"name": "B", "components": [{"type": "Probe"}],
             "children": [{"name": "C", "active": false, "components": [{"type": "Probe"}]}]}
        ]})");
        WriteScene("Other", R"({"objects": [{"name": "D", "components": [{"type": "Probe"}]}]})");
        StartRuntime();
        ASSERT_TRUE(runtime->Boot("Two"));
    }
};

TEST_F(LifecycleTest, AwakeAndEnableAtLoadStartBeforeFirstUpdate) {
    EXPECT_EQ(TakeJournal(), (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    Frames(1);
    // Every Start comes before the first Update of the frame, not object by object. C is inactive
    // in the file, so it has no entries here.
    EXPECT_EQ(TakeJournal(), (Journal{"A.Start", "B.Start", "A.Update", "B.Update"}));
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivationAndStartsNextFrame) {
    Frames(1);
    TakeJournal();
    // FindChild reaches the inactive C, which a Find by name would not. Awake and OnEnable run
    // inside SetActive, with no frame in between.
    runtime->Find("B")->FindChild("C")->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"C.Awake", "C.OnEnable"}));
    // C keeps its own active flag, but its parent's switch disables it too, before its Start has
    // run.
    runtime->Find("B")->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Journal{"B.OnDisable", "C.OnDisable"}));
    EXPECT_EQ(runtime->Find("C"), nullptr) << "find by name sees active objects only";
    runtime->Find("A");
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"A.Update"})) << "C has not started while inactive";
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndHandlesThenReadAbsent) {
    Frames(1);
    GameObject* b = runtime->Find("B");
    Ref<GameObject> handle(b);
    Ref<Probe> probe(b->GetComponent<Probe>());
    runtime->Destroy(*b);
    EXPECT_TRUE(handle) << "destroy is deferred";
    TakeJournal();
    Frames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"A.Update", "B.OnDisable", "B.OnDestroy"}))
        << "a marked object no longer updates, and C, never active, never awoke";
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    // Once the frame has ended, b is a dangling pointer; the Ref tests false and throws instead.
    EXPECT_THROW(handle->Name(), MissingReference);
}

TEST_F(LifecycleTest, SceneLoadRetiresTheOldSceneButNotKeptObjects) {
    Frames(1);
    runtime->KeepAcrossScenes(*runtime->Find("A"));
    // Load is carried out in the next frame: the old scene updates once more, then it is torn down
    // and D awakes.
    runtime->Scenes().Load("Other");
    TakeJournal();
    Frames(1);
    Journal journal = TakeJournal();
    // Kept objects come after the scene's own in scene order.
    EXPECT_EQ(journal,
              (Journal{"B.Update", "A.Update", "B.OnDisable", "B.OnDestroy", "D.Awake", "D.OnEnable"}));
    EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Other");
    EXPECT_NE(runtime->Find("A"), nullptr);
    EXPECT_EQ(runtime->Find("B"), nullptr);
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    Frames(1);
    // Scene Two gives A's Probe no partner, so the method fails on the unset reference.
    runtime->Invoke(*runtime->Find("A")->GetComponent<Probe>(), "UsePartner", 0);
    TakeJournal();
    Frames(2);
    EXPECT_TRUE(LoggedError("Probe.UsePartner: use of an unset reference"));
    EXPECT_EQ(TakeJournal(), (Journal{"A.Update", "B.Update", "A.Update", "B.Update"}));
}

}  // namespace kerbside::test
