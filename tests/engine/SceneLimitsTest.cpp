// Scene files built to exhaust the loader: nesting thousands of levels deep (a stack overflow in any
// recursive step) and prefabs that multiply into millions of objects (memory). Each is refused with the
// file and the place, and the current scene stays.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"

namespace kerbside {
namespace {

std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

class SceneLimitsTest : public test::EngineFixture {
  protected:
    // Prefab Pn places ten of P(n-1); P0 is one object. Placing P7 would make over ten million.
    void WriteMultiplyingPrefabs(int levels) {
        WritePrefab("P0", R"({"name": "Leaf"})");
        for (int level = 1; level <= levels; ++level) {
            std::string children;
            for (int i = 0; i < 10; ++i)
                children +=
                    std::string(i ? "," : "") + R"({"prefab": "P)" + std::to_string(level - 1) + R"("})";
            WritePrefab("P" + std::to_string(level), R"({"name": "Group", "children": [)" + children + "]}");
        }
    }
};

TEST_F(SceneLimitsTest, DeepNestingAndMultiplyingPrefabsAreRefusedWithTheFileAndPlace) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;
    };
    const std::string deepChildren = Repeated(R"({"name": "N", "children": [)", 5000) + Repeated("]}", 5000);
    const std::string deepValue = Repeated("[", 100000) + Repeated("]", 100000);
    WriteMultiplyingPrefabs(7);
    const Case cases[] = {
        {"children 5,000 deep", R"({"objects": [)" + deepChildren + "]}", "Bad.json: line 1, column"},
        {"a field value 100,000 deep",
         R"({"objects": [{"name": "X", "components": [{"type": "Probe", "counter": )" + deepValue + "}]}]}",
         "nested deeper than 64 levels"},
        {"prefabs that multiply to 10^7 objects",
         R"({"objects": [{"prefab": "P7"}])"
         "}",
         "the scene makes more than 100000 objects"},
        {"a number past the double range",
         "{\"objects\": [{\"name\": \"X\",\n \"position\": [1e400, 0, 0]}]}", "Bad.json: line 2, column 15"},
    };
    WriteScene("Good", R"({"objects": [{"name": "Keep"}]})");
    StartRuntime();
    ASSERT_TRUE(runtime->Boot("Good"));
    for (const Case& c : cases) {
        WriteScene("Bad", c.json);
        runtime->Scenes().Load("Bad");
        Frames(1);
        EXPECT_TRUE(LoggedError(c.error)) << c.name << "\nwanted: " << c.error;
        EXPECT_EQ(runtime->Scenes().ActiveSceneName(), "Good") << c.name;
        EXPECT_NE(runtime->Find("Keep"), nullptr) << c.name;
    }
}

// Ten thousand objects from prefabs are a big scene, not an attack.
TEST_F(SceneLimitsTest, PrefabsThatMultiplyWithinTheBudgetStillLoad) {
    WriteMultiplyingPrefabs(4);
    WriteScene("Big", R"({"objects": [{"prefab": "P4"}]})");
    StartRuntime();
    EXPECT_TRUE(runtime->Boot("Big"));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace kerbside
