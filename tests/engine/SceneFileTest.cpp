// Scene files: references by path, prefabs with overrides, copies, and clear errors for faulty files.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"

namespace kerbside::test {

// Each test writes its own files. They are read when a scene is loaded, not when the runtime
// starts, so a test may rewrite a scene while the runtime is running.
class SceneFileTest : public EngineFixture {};

TEST_F(SceneFileTest, ReferencesResolveByPathAndPrefabsTakeOverrides) {
    // Both fields of the outer Probe hold the same path, Inner. What it resolves to depends on the
    // field: partner becomes the object, peer the Probe on that object.
    WritePrefab("Pair",
                R"({"name": "Pair", "components": [{"type": "Probe", "partner": "Inner", "peer": "Inner"}],
        "children": [{"name": "Inner", "components": [{"type": "Probe", "counter": 1}]}]})");
    // An override is keyed by the object's path inside the prefab, then by component type, then by
    // field. Here it replaces the counter 1 with 7 and points partner at an object outside the
    // prefab.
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
    // Bus refers into its own tree through Bus/Door, while Door refers out of it to Outside. A
    // copy has to redirect the first kind to its own Door and leave the second as it is.
    WriteScene("S", R"({"objects": [
        {"name": "Outside"},
        {"name": "Bus", "active": false, "components": [{"type": "Probe", "partner": "Bus/Door", "peer": "Bus/Door"}],
         "children": [{"name": "Door", "components": [{"type": "Probe", "partner": "Outside", "counter": 3}]}]}
    ]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("S"));
    // Find sees active objects only and Bus is inactive, so it is taken by its place among the
    // roots, after Outside.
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
    // Awake appears only now, so an inactive copy does not awake when it is made. The root gets
    // both of its callbacks before its child gets any.
    copy.SetActive(true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Bus(Clone).Awake", "Bus(Clone).OnEnable",
                                                       "Door.Awake", "Door.OnEnable"}));
}

// A panel whose button calls Probe.Ping on the panel's root.
constexpr const char* kPanelPrefab = R"({"name": "Panel", "components": [{"type": "Probe"}],
    "children": [{"name": "Ok", "components": [{"type": "UIButton", "target": ".", "method": "Ping"}]}]})";

// Each case loads a scene with one fault over the running scene Good. The loader must log one
// error that names the scene, the file and the place, and Good must remain active with its
// objects.
TEST_F(SceneFileTest, FaultyFilesAreClearErrorsAndTheCurrentSceneStays) {
    struct Case {
        const char* json;
        const char* file;  // the file the error names
        // Only a part of the message, matched as a substring. It holds the place and the cause, so
        // the text around it may change without breaking the case.
        const char* error;
    };
    // The place is written as a path through the file: objects[0].components[0] (Probe).counter is
    // the counter field of the first component of the first object. A fault in an override shows
    // the overridden object's path in brackets instead.
    const Case cases[] = {
        {R"({"objects": [ {"name": "X",]})", "Bad.json", "not valid JSON"},
        {R"({"things": []})", "Bad.json", "expected an object with an \"objects\" list"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "Bad.json",
         "objects[0].components[0]: unknown component \"Nope\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "countr": 1}]}]})", "Bad.json",
         "objects[0].components[0] (Probe): unknown field \"countr\" of Probe"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "counter": "one"}]}]})", "Bad.json",
         "objects[0].components[0] (Probe).counter: expected an integer, got \"one\""},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "partner": "Y/Z"}]}]})", "Bad.json",
         "objects[0].components[0] (Probe).partner: the path \"Y/Z\" names no object"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "peer": "X/W"}]}, {"name": "W"}]})",
         "Bad.json", "objects[0].components[0] (Probe).peer: the path \"X/W\" names no object"},
        {R"({"objects": [{"name": "X", "children": [{"name": "W"}], "components": [{"type": "Probe", "peer": "X/W"}]}]})",
         "Bad.json", "the object \"X/W\" has no Probe"},
        {R"({"objects": [{"name": "X", "colour": 1}]})", "Bad.json", "objects[0]: unknown key \"colour\""},
        {R"({"objects": [{"prefab": "Missing"}]})", "Bad.json", "objects[0]: no prefab \"Missing\""},
        // Button bindings: the method, the object it is called on, and both together.
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]},
                         {"name": "B", "components": [{"type": "UIButton", "target": "P", "method": "Pnig"}]}]})",
         "Bad.json",
         "objects[1].components[0] (UIButton).method: no behaviour of \"P\" has a method \"Pnig\" "
         "(it has Probe.Ping, Probe.Pong, Probe.UsePartner, Probe.Add)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "UIButton", "target": "B", "method": "Ping"}]}]})",
         "Bad.json",
         "objects[0].components[0] (UIButton).method: no behaviour of \"B\" has a method \"Ping\" "
         "(it has no behaviour with methods)"},
        {R"({"objects": [{"name": "B", "components": [{"type": "UIButton", "target": "Gone", "method": "Ping"}]}]})",
         "Bad.json", "objects[0].components[0] (UIButton).target: the path \"Gone\" names no object"},
        {R"({"objects": [{"name": "B", "components": [{"type": "UIButton", "method": "Ping"}]}]})",
         "Bad.json", "objects[0].components[0] (UIButton).method: the method \"Ping\" is bound to no object"},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe"}, {"type": "UIButton", "target": "P"}]}]})",
         "Bad.json", "objects[0].components[1] (UIButton).target: an object to call with no method to call"},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe"},
            {"type": "UIButton", "target": "P", "method": "Ping", "argument": 2, "hasArgument": true}]}]})",
         "Bad.json",
         "objects[0].components[1] (UIButton).method: \"Ping\" takes no argument, but hasArgument is set"},
        // Prefabs: a fault inside one names the prefab's file; one in an override names the scene's.
        {R"({"objects": [{"prefab": "BadPanel"}]})", "BadPanel.json",
         "children[0].components[0] (UIButton).method: no behaviour of \".\" has a method \"Pnig\""},
        {R"({"objects": [{"prefab": "Panel", "override": {"Ok": {"UIButton": {"method": "Pnog"}}}}]})",
         "Bad.json",
         "objects[0].override[\"Ok\"] (UIButton).method: no behaviour of \".\" has a method \"Pnog\""},
        {R"({"objects": [{"prefab": "Panel", "override": {".": {"Probe": {"countr": 1}}}}]})", "Bad.json",
         "objects[0].override[\".\"] (Probe): unknown field \"countr\" of Probe"},
        {R"({"objects": [{"prefab": "Panel", "override": {"Okay": {"UIButton": {"method": "Pong"}}}}]})",
         "Bad.json", "objects[0].override[\"Okay\"]: the path names no object of the prefab"},
        {R"({"objects": [{"prefab": "Panel", "override": {"Ok": {"Probe": {"counter": 1}}}}]})", "Bad.json",
         "objects[0].override[\"Ok\"]: the object has no Probe"},
        {R"({"objects": [{"name": "X", "components": [{"type": "SoundSource", "sound": "kazoo"}]}]})",
         "Bad.json", "objects[0].components[0] (SoundSource).sound: expected one of engine-idle,"},
    };
    WritePrefab("Panel", kPanelPrefab);
    // The same panel with one misspelt method. The fault lies inside the prefab, so the error must
    // name BadPanel.json although Bad.json is the scene being loaded.
    WritePrefab("BadPanel", R"({"name": "Panel", "components": [{"type": "Probe"}],
        "children": [{"name": "Ok", "components": [{"type": "UIButton", "target": ".", "method": "Pnig"}]}]})");
    // Good places the Panel prefab too, which shows that it loads without faults; the errors of
    // the cases that override it therefore come from their overrides.
    WriteScene("Good", R"({"objects": [{"name": "Keep"}, {"prefab": "Panel"}]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("Good"));
    for (const Case& c : cases) {
        // Without this, the errors of earlier cases would still be counted for the present one.
        ForgetLog();
        WriteScene("Bad", c.json);
        // Load only asks for the change, and the frame below carries it out, so the error is
        // looked for after that frame.
        runtime->Scenes().Load("Bad");
        Frames(1);
        const std::vector<std::string> errors = NewErrors();
        // One fault must give exactly one error, not a trail of later ones. Stopping here also
        // keeps errors[0] from being read out of an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find("Scene \"Bad\" cannot be loaded: "), std::string::npos) << errors[0];
        // The slash before and the colon after make this match the whole file name, so Panel.json
        // would not be found inside BadPanel.json.
        EXPECT_NE(errors[0].find(std::string("/") + c.file + ": "), std::string::npos)
            << errors[0] << "\nwanted the file " << c.file;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0] << "\nwanted: " << c.error;
        // A refused scene must leave nothing half done: the old name is still active and the old
        // object can still be found.
        EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Good");
        EXPECT_NE(runtime->Find("Keep"), nullptr);
    }
    ForgetLog();
    // A scene without a file fails before there is any text to parse, so its message gives no
    // place.
    runtime->Scenes().Load("NoSuchScene");
    Frames(1);
    EXPECT_TRUE(LoggedError("Scene \"NoSuchScene\" cannot be loaded: there is no scene file"));
    EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Good");
}

// Covers the three outcomes of Press: true when the method was called, false without an error when
// the button is bound to nothing, and false with an error when the binding cannot be followed.
TEST_F(SceneFileTest, APressCallsTheBoundMethodAndOneThatCannotReachItIsAnError) {
    WritePrefab("Panel", kPanelPrefab);
    // Far and Five name their target by scene path, while the button inside the prefab uses a dot
    // for the prefab's root. Plain has neither target nor method, which the loader accepts.
    WriteScene("S", R"({"objects": [
        {"prefab": "Panel"},
        {"name": "Target", "components": [{"type": "Probe"}]},
        {"name": "Far", "components": [{"type": "UIButton", "target": "Target", "method": "Pong"}]},
        {"name": "Five", "components": [{"type": "UIButton", "target": "Target", "method": "Add", "argument": 5,
                                         "hasArgument": true}]},
        {"name": "Plain", "components": [{"type": "UIButton"}]}
    ]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("S"));
    // One frame gets the load's callbacks and the Starts out of the way, so that the journal below
    // holds the presses alone.
    Frames(1);
    TakeJournal();
    auto* ok = runtime->Find("Ok")->GetComponent<UIButton>();
    auto* far = runtime->Find("Far")->GetComponent<UIButton>();
    EXPECT_TRUE(runtime->Press(*ok));
    EXPECT_TRUE(runtime->Press(*far));
    // No frame has run since the presses, so Press calls the method directly. The dot led to
    // Panel, the root of the placed prefab.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Panel.Ping", "Target.Pong"}));
    EXPECT_TRUE(runtime->Press(*runtime->Find("Five")->GetComponent<UIButton>()));
    EXPECT_EQ(runtime->Find("Target")->GetComponent<Probe>()->counter, 5) << "the button's argument";
    EXPECT_FALSE(runtime->Press(*runtime->Find("Plain")->GetComponent<UIButton>()));
    EXPECT_TRUE(NewErrors().empty()) << "a button bound to nothing is no fault";

    // Destruction waits for the end of the frame, so a frame must run before the press can meet a
    // missing target. The button Far is another object and lives on, so its pointer stays valid.
    runtime->Destroy(*runtime->Find("Target"));
    Frames(1);
    EXPECT_FALSE(runtime->Press(*far));
    EXPECT_TRUE(LoggedError("Button \"Far\" cannot call \"Pong\": its target: use of a destroyed object"));
    // The loader checked the name in the file, but the field can change afterwards, so Press has
    // to look the method up again and report a name it cannot find.
    ok->method = "Pnig";  // as the console may write it
    EXPECT_FALSE(runtime->Press(*ok));
    EXPECT_TRUE(LoggedError("Button \"Ok\" cannot call \"Pnig\": no behaviour of \"Panel\" has it"));
    // The frame above also wrote ordinary callbacks such as updates, so the journal is not empty.
    // Only an entry ending in Ping or Pong would show that a failed press had called something.
    for (const std::string& callback : TakeJournal())
        EXPECT_FALSE(callback.ends_with(".Ping") || callback.ends_with(".Pong")) << callback;
}

TEST_F(SceneFileTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    WriteScene("A", R"({"objects": [{"name": "InA"}]})");
    WriteScene("B", R"({"objects": [{"name": "InB"}]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("A"));
    auto load = runtime->Scenes().LoadAsync("B");
    // Permission is withdrawn before any frame has run, so the load has no chance to activate
    // first.
    load->SetAllowActivation(false);
    Frames(5);
    // Progress stops at 0.9 while activation is held back. A loading page that waits for 1.0
    // before it allows activation would therefore wait forever; it has to compare with 0.9.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "A");
    load->SetAllowActivation(true);
    // A single frame after the permission is enough to switch scenes and bring progress to 1.
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_NE(runtime->Find("InB"), nullptr);
}

// As in the window and the browser's page: frames never wait for the worker, and the load lands in
// the frames after it has finished; a missing scene ends in an error, the old scene kept.
TEST_F(SceneFileTest, AsyncLoadsLandWhileFramesGoOnWithoutWaiting) {
    WriteScene("A", R"({"objects": [{"name": "InA"}]})");
    WriteScene("B", R"({"objects": [{"name": "InB"}]})");
    // Frames do not wait for the workers here, so the number of frames a load takes is not fixed
    // and the test has to poll.
    StartRuntime(/*waitForLoads=*/false);
    ASSERT_TRUE(runtime->Boot("A"));
    // Two loads are under way together; the failure of one must not stop the other from landing.
    auto missing = runtime->Scenes().LoadAsync("Nowhere");
    auto load = runtime->Scenes().LoadAsync("B");
    // The two workers finish in either order: frames go on until both have been seen.
    const auto bothSeen = [&] { return load->IsDone() && LoggedError("Scene \"Nowhere\" cannot be loaded"); };
    // The steady clock is not moved by changes to the system time. If the 20 seconds run out, the
    // loop ends and the checks below fail, instead of the test hanging.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!bothSeen() && std::chrono::steady_clock::now() < limit) {
        Frames(1);
        // The short sleep leaves the workers some processor time between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(runtime->Find("InB"), nullptr);
    // A load that failed does not count as done, so code that waits on IsDone alone would not
    // learn of the failure.
    EXPECT_FALSE(missing->IsDone());
    EXPECT_TRUE(LoggedError("Scene \"Nowhere\" cannot be loaded"));
}

}  // namespace kerbside::test
