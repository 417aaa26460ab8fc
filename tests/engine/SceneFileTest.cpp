// Scene files: references by path, prefabs with overrides, copies, and clear errors for faulty files.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/UIText.h"

namespace kerbside::test {

class SceneFileTest : public EngineFixture {};

TEST_F(SceneFileTest, ReferencesResolveByPathAndPrefabsTakeOverrides) {
    WritePrefab("Pair",
                R"({"name": "Pair", "components": [{"type": "Probe", "partner": "Inner", "peer": "Inner"}],
        "children": [{"name": "Inner", "components": [{"type": "Probe", "counter": 1}]}]})");
    WriteScene("S", R"({"objects": [
        {"name": "HUD", "children": [{"name": "Time", "components": [{"type": "UIText", "text": "00 : 00"}]}]},
        {"prefab": "Pair", "name": "First", "position": [1, 2, 3],
         "override": {"Inner": {"Probe": {"counter": 7, "partner": "HUD/Time"}}}}
    ]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("S"));
    GameObject* first = runtime->Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Position(), Vector3(1, 2, 3));
    Probe* outer = first->GetComponent<Probe>();
    Probe* inner = first->FindChild("Inner")->GetComponent<Probe>();
    EXPECT_EQ(outer->partner.Get(), &inner->Owner()) << "prefab paths start at the prefab's root";
    EXPECT_EQ(outer->peer.Get(), inner);
    EXPECT_EQ(inner->counter, 7);
    EXPECT_EQ(inner->partner.Get(), runtime->Find("Time")) << "override values use scene paths";
}

TEST_F(SceneFileTest, CopiesRedirectReferencesIntoTheCopyAndKeepTheOthers) {
    WriteScene("S", R"({"objects": [
        {"name": "Outside"},
        {"name": "Bus", "active": false, "components": [{"type": "Probe", "partner": "Bus/Door", "peer": "Bus/Door"}],
         "children": [{"name": "Door", "components": [{"type": "Probe", "partner": "Outside", "counter": 3}]}]}
    ]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("S"));
    GameObject* bus = runtime->Graph().Roots()[1];
    GameObject& copy = runtime->Instantiate(*bus, {5, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(copy.Name(), "Bus(Clone)");
    EXPECT_FALSE(copy.ActiveSelf()) << "a copy is active as its original is";
    GameObject* door = copy.FindChild("Door");
    ASSERT_NE(door, nullptr) << "children keep their names";
    Probe* root = copy.GetComponent<Probe>();
    EXPECT_EQ(root->partner.Get(), door);
    EXPECT_EQ(root->peer.Get(), door->GetComponent<Probe>());
    EXPECT_EQ(door->GetComponent<Probe>()->partner.Get(), runtime->Find("Outside"));
    EXPECT_EQ(door->GetComponent<Probe>()->counter, 3);
    EXPECT_EQ(copy.Position(), Vector3(5, 0, 0));
    TakeJournal();
    copy.SetActive(true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Bus(Clone).Awake", "Bus(Clone).OnEnable",
                                                       "Door.Awake", "Door.OnEnable"}));
}

TEST_F(SceneFileTest, FaultyFilesAreClearErrorsAndTheCurrentSceneStays) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"objects": [ {"name": "X",]})", "not valid JSON"},
        {R"({"things": []})", "expected an object with an \"objects\" list"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
         "objects[0].components[0]: unknown component \"Nope\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "countr": 1}]}]})",
         "unknown field \"countr\" of Probe"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "counter": "one"}]}]})",
         "objects[0].components[0] (Probe).counter: expected an integer, got \"one\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "partner": "Y/Z"}]}]})",
         "the path \"Y/Z\" names no object"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "peer": "X/W"}]}, {"name": "W"}]})",
         "names no object"},
        {R"({"objects": [{"name": "X", "children": [{"name": "W"}], "components": [{"type": "Probe", "peer": "X/W"}]}]})",
         "the object \"X/W\" has no Probe"},
        {R"({"objects": [{"name": "X", "colour": 1}]})", "unknown key \"colour\""},
        {R"({"objects": [{"prefab": "Missing"}]})", "no prefab \"Missing\""},
    };
    WriteScene("Good", R"({"objects": [{"name": "Keep"}]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("Good"));
    for (const Case& c : cases) {
        WriteScene("Bad", c.json);
        runtime->Scenes().Load("Bad");
        Frames(1);
        EXPECT_TRUE(LoggedError("Bad.json")) << c.json;
        EXPECT_TRUE(LoggedError(c.error)) << c.json << "\nwanted: " << c.error;
        EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Good");
        EXPECT_NE(runtime->Find("Keep"), nullptr);
    }
    runtime->Scenes().Load("NoSuchScene");
    Frames(1);
    EXPECT_TRUE(LoggedError("Scene \"NoSuchScene\" cannot be loaded: there is no scene file"));
    EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Good");
}

TEST_F(SceneFileTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    WriteScene("A", R"({"objects": [{"name": "InA"}]})");
    WriteScene("B", R"({"objects": [{"name": "InB"}]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("A"));
    auto load = runtime->Scenes().LoadAsync("B");
    load->SetAllowActivation(false);
    Frames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "A");
    load->SetAllowActivation(true);
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_NE(runtime->Find("InB"), nullptr);
}

}  // namespace kerbside::test
