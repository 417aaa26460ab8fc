// A small physics world for tests: a Runtime over an in-memory store with the engine's and the
// physics layer's classes and a PhysicsSystem, a ContactProbe behaviour that records the physics
// events its object gets, and scenes written per test (or the real test track).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../engine/TempFolder.h"
#include "engine/EngineClasses.h"
#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Runtime.h"
#include "physics/PhysicsModule.h"
#include "physics/VehicleController.h"
#include "platform/Behaviour.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace kerbside::test {

// Records "Object.Kind:otherTag@step" for every physics event, and the closing speed of each
// contact begin.
class ContactProbe : public Described<ContactProbe, Behaviour> {
  public:
    static const ClassInfo& StaticClass() {
        static const ClassInfo info =
            DescribeClass<ContactProbe>("ContactProbe", [](ClassBuilder<ContactProbe>&) {});
        return info;
    }
    static inline std::vector<std::string> journal;
    static inline std::vector<float> closingSpeeds;

    void OnContactBegin(const Contact& c) override {
        Note("Begin", c);
        closingSpeeds.push_back(c.closingSpeed);
    }
    void OnTriggerStay(const Contact& c) override { Note("Stay", c); }
    void OnTriggerExit(const Contact& c) override { Note("Exit", c); }

  private:
    // A probe on Crate that begins touching something tagged floor writes "Crate.Begin:floor".
    // Repeated events write equal strings, which Count then adds up.
    void Note(const std::string& kind, const Contact& c) {
        journal.push_back(Owner().Name() + "." + kind + ":" + c.otherTag);
    }
};

class PhysicsFixture : public ::testing::Test {
  protected:
    PhysicsFixture() {
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::filesystem::create_directories(folder.Path() / "prefabs");
        log.SetEcho(false);
        RegisterEngineClasses(classes);
        RegisterPhysicsClasses(classes);
        classes.Add(ContactProbe::StaticClass());
        ContactProbe::journal.clear();
        ContactProbe::closingSpeeds.clear();
    }

    // Boots a scene written from `objectsJson` (the "objects" array's contents).
    Runtime& BootScene(const std::string& objectsJson) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Boot reads it.
        std::ofstream(folder.File("scenes/Test.json")) << "{\"objects\": [" << objectsJson << "]}";
        Start(folder.Path().string());
        EXPECT_TRUE(runtime->Boot("Test"));
        return *runtime;
    }
    Runtime& BootTestTrack() {
        Start(KERBSIDE_ASSETS);
        EXPECT_TRUE(runtime->Boot("PhysicsTestTrack"));
        return *runtime;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame(kFrameTicks60);
    }
    // Adding 0.5 rounds to the nearest frame: 0.3 s gives 18.5, cut to 18, and a product just
    // under a whole number does not lose a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Throws on an unknown name, so callers can use the reference without a null check.
    GameObject& Object(const std::string& name) {
        GameObject* found = runtime->Find(name);
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    VehicleController& Bus() { return *Object("Bus").GetComponent<VehicleController>(); }
    // One call holds over the following frames until the next Drive; Drive({}) sets a default
    // input, releasing the controls.
    void Drive(VehicleInput input) { Bus().overrideInput = input; }
    // Empties the journal as it hands it over, so the next call returns just the events since this
    // one.
    std::vector<std::string> TakeJournal() { return std::exchange(ContactProbe::journal, {}); }
    long Count(const std::vector<std::string>& journal, const std::string& entry) const {
        return std::count(journal.begin(), journal.end(), entry);
    }
    bool LoggedError() const {
        for (const LogLine& line : log.Lines())
            if (line.isError) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the log, store and classes given to the Runtime
    // must stay declared above it to outlive it.
    TempFolder folder;
    LogSink log;
    MemorySettingsStore store;
    ClassRegistry classes;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<PhysicsSystem> physics;

  private:
    void Start(const std::string& assets) {
        runtime.reset();  // one World at a time
        physics.reset();
        RuntimeOptions options;
        options.assetsFolder = assets;
        options.waitForLoads = true;
        runtime = std::make_unique<Runtime>(classes, options, log, store);
        // The system is built from the new Runtime and added before the caller boots a scene; the
        // fixture keeps ownership, so physics must stay alive while runtime runs frames.
        physics = CreatePhysicsSystem(*runtime);
        runtime->AddSystem(*physics);
    }
};

}  // namespace kerbside::test
