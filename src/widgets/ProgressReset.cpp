/*
 * Wipes the settings store behind a confirmation panel, whose active state is the only record that
 * the question was asked. Values to be kept are read into memory, the store is emptied, and they
 * are written back before the current scene is loaded again.
 */
#include "ProgressReset.h"

#include <optional>

#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& ProgressReset::StaticClass() {
    static const ClassInfo info =
        DescribeClass<ProgressReset>("ProgressReset", [](ClassBuilder<ProgressReset>& c) {
            c.Field("confirmPanel", &ProgressReset::confirmPanel)
                .Field("keptKeys", &ProgressReset::keptKeys)
                .Method("AskReset", &ProgressReset::AskReset)
                .Method("ConfirmReset", &ProgressReset::ConfirmReset)
                .Method("CancelReset", &ProgressReset::CancelReset);
        });
    return info;
}

void ProgressReset::AskReset() { confirmPanel->SetActive(true); }

void ProgressReset::CancelReset() { confirmPanel->SetActive(false); }

void ProgressReset::ConfirmReset() {
    // Without the question answered first, a stray call must not wipe the player's progress.
    if (!confirmPanel->ActiveSelf()) return;
    SettingsStore& store = world().Store();
    store.Group([&] {
        // Runs parallel to `keptKeys`. A key that was not stored is held as nullopt, so it stays
        // absent afterwards instead of being written as 0.
        std::vector<std::optional<int>> kept;
        for (const std::string& key : keptKeys)
            kept.push_back(store.HasKey(key) ? std::optional<int>(store.GetInt(key)) : std::nullopt);
        // Must come after the reads above, since it removes the kept keys too.
        store.DeleteAll();
        for (std::size_t i = 0; i < keptKeys.size(); ++i)
            if (kept[i]) store.SetInt(keptKeys[i], *kept[i]);
    });
    world().Log().Debug("Progress reset");
    world().Scenes().Load(world().Scenes().ActiveSceneName());
}

}  // namespace kerbside
