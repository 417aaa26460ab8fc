// A small world for engine tests: a Runtime over an in-memory store, a registry holding the engine's
// classes and a Probe behaviour that records its callbacks, and scene files written per test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/EngineClasses.h"
#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Runtime.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"

namespace kerbside::test {

// Records every callback as "Name.Callback" into a shared journal.
class Probe : public Described<Probe, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    // Shared by all probes, so the entries of several objects keep their order relative to each
    // other. Being static, it outlives a test, which is why the fixture's constructor clears it.
    static inline std::vector<std::string> journal;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnContactBegin(const Contact& c) override { Note("Contact:" + c.otherTag); }

    void Ping() { Note("Ping"); }
    void Pong() { Note("Pong"); }
    // Finds Ping by its registered name, so the string must match the one given in StaticClass.
    void SchedulePing(float seconds) { Invoke("Ping", seconds); }
    // Does not test partner first; a test sets it before this is called.
    void UsePartner() { partner->SetActive(false); }
    void Add(int amount) { counter += amount; }

    Ref<GameObject> partner;
    Ref<Probe> peer;
    int counter = 0;

  private:
    void Note(const std::string& what) { journal.push_back(Owner().Name() + "." + what); }
};

// Methods are called by the strings registered here, so renaming one breaks the tests that Invoke
// it. The static local is built on the first call and the same ClassInfo is returned from then on.
inline const ClassInfo& Probe::StaticClass() {
    static const ClassInfo info = DescribeClass<Probe>("Probe", [](ClassBuilder<Probe>& c) {
        c.Field("partner", &Probe::partner)
            .Field("peer", &Probe::peer)
            .Field("counter", &Probe::counter)
            .Method("Ping", &Probe::Ping)
            .Method("Pong", &Probe::Pong)
            .Method("UsePartner", &Probe::UsePartner)
            .Method("Add", &Probe::Add);
    });
    return info;
}

class EngineFixture : public ::testing::Test {
  protected:
    // The folders are made first because an ofstream does not create missing ones, and a scene
    // written without them would silently not exist.
    EngineFixture() {
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::filesystem::create_directories(folder.Path() / "prefabs");
        log.SetEcho(false);
        RegisterEngineClasses(classes);
        classes.Add(Probe::StaticClass());
        Probe::journal.clear();
    }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // runtime can load it.
    void WriteScene(const std::string& name, const std::string& json) {
        std::ofstream(folder.File("scenes/" + name + ".json")) << json;
    }
    void WritePrefab(const std::string& name, const std::string& json) {
        std::ofstream(folder.File("prefabs/" + name + ".json")) << json;
    }
    // A second call replaces the runtime but hands over the same log and store, so what the first
    // one left in them is still there. The new runtime is built before the old one is destroyed.
    Runtime& StartRuntime(bool waitForLoads = true) {
        RuntimeOptions options;
        options.assetsFolder = folder.Path().string();
        options.waitForLoads = waitForLoads;
        runtime = std::make_unique<Runtime>(classes, options, log, store);
        return *runtime;
    }
    // StartRuntime must have run before this, as runtime is null until then.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame(kFrameTicks60);
    }
    // Leaves the journal empty, so each call returns only what was noted since the previous one.
    std::vector<std::string> TakeJournal() { return std::exchange(Probe::journal, {}); }
    // Error lines logged since the last ForgetLog.
    std::vector<std::string> NewErrors() const {
        // Starting at forgotten_ relies on the log keeping its earlier lines in place, so that an
        // old count is still the index of the first new line.
        std::vector<std::string> errors;
        const std::vector<LogLine> lines = log.Lines();
        for (std::size_t i = forgotten_; i < lines.size(); ++i)
            if (lines[i].isError) errors.push_back(lines[i].text);
        return errors;
    }
    bool LoggedError(const std::string& part) const {
        for (const std::string& error : NewErrors())
            if (error.find(part) != std::string::npos) return true;
        return false;
    }
    // Later checks see only what is logged from now on.
    void ForgetLog() { forgotten_ = log.Count(); }

    // Members are destroyed in reverse order, so runtime has to stay below the folder, log, store
    // and classes it was built with: it then goes while they still exist.
    TempFolder folder;
    LogSink log;
    MemorySettingsStore store;
    ClassRegistry classes;
    std::unique_ptr<Runtime> runtime;

  private:
    std::size_t forgotten_ = 0;
};

}  // namespace kerbside::test
