// A scene load that a caller stops on: the reason a scene is refused reaches the caller, and a scene
// that reads is loaded as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "engine/ClassRegistry.h"
#include "engine/LogSink.h"
#include "engine/SceneManager.h"

namespace kerbside {
namespace {

TEST(SceneManagerTest, LoadOrRefuseGivesTheReasonOfARefusedScene) {
    test::TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "scenes");
    std::filesystem::create_directories(assets.Path() / "prefabs");
    std::ofstream(assets.Path() / "scenes" / "Empty.json") << R"({ "objects": [] })";
    std::ofstream(assets.Path() / "scenes" / "Broken.json") << R"({ "objects": [ { "name": )";
    const ClassRegistry classes;
    LogSink log;
    log.SetEcho(false);
    SceneManager scenes(classes, assets.Path().string(), log);

    const struct {
        const char* scene;
        const char* reasonHolds;
    } cases[] = {{"Empty", ""}, {"Broken", "Broken.json"}, {"Missing", "there is no scene file"}};
    for (const auto& row : cases) {
        const std::string why = scenes.LoadOrRefuse(row.scene);
        if (*row.reasonHolds == '\0')
            EXPECT_EQ(why, "") << row.scene;
        else
            EXPECT_NE(why.find(row.reasonHolds), std::string::npos) << row.scene << ": " << why;
    }
    EXPECT_EQ(log.ErrorCount(), 2u);
}

}  // namespace
}  // namespace kerbside
