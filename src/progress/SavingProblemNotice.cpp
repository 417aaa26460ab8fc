#include "SavingProblemNotice.h"

#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& SavingProblemNotice::StaticClass() {
    static const ClassInfo info =
        DescribeClass<SavingProblemNotice>("SavingProblemNotice", [](ClassBuilder<SavingProblemNotice>& c) {
            c.Field("panel", &SavingProblemNotice::panel)
                .Field("message", &SavingProblemNotice::message)
                .Method("Close", &SavingProblemNotice::Close);
        });
    return info;
}

// Checked every frame, since a disk may fill in the middle of a level as well as before the start.
void SavingProblemNotice::Update() {
    if (shown_) return;
    const std::string problem = world().Store().SavingProblem();
    if (problem.empty()) return;
    shown_ = true;
    message->text = problem;
    panel->SetActive(true);
    world().Log().Debug("Saving problem shown: " + problem);
}

void SavingProblemNotice::Close() { panel->SetActive(false); }

}  // namespace kerbside
