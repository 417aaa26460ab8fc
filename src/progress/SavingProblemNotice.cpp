#include "SavingProblemNotice.h"

#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

namespace {
constexpr const char* kSavedAgain = "Your progress is being kept again.";
}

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
// A problem is told once; another one is told too, and so is the end of one (a player who was told
// that progress is lost must learn that it is kept again).
void SavingProblemNotice::Update() {
    const std::string problem = world().Store().SavingProblem();
    if (problem == told_) return;
    const bool recovered = problem.empty();
    told_ = problem;
    message->text = recovered ? kSavedAgain : problem;
    panel->SetActive(true);
    world().Log().Debug((recovered ? "Saving problem over: " : "Saving problem shown: ") + message->text);
}

void SavingProblemNotice::Close() { panel->SetActive(false); }

}  // namespace kerbside
