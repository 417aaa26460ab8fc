/*
 * Fills the level-fail screen's two texts once, in Start, by looking the stored reason up in a
 * pair of parallel lists.
 */
#include "FailReasonView.h"

#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

namespace {
constexpr const char* kFailedReason = "FailedReason";
}  // namespace

const ClassInfo& FailReasonView::StaticClass() {
    static const ClassInfo info =
        DescribeClass<FailReasonView>("FailReasonView", [](ClassBuilder<FailReasonView>& c) {
            c.Field("Reason", &FailReasonView::Reason)
                .Field("Hint", &FailReasonView::Hint)
                .Field("reasons", &FailReasonView::reasons)
                .Field("hints", &FailReasonView::hints);
        });
    return info;
}

void FailReasonView::Start() {
    const SettingsStore& store = world().Store();
    const std::string reason = store.HasKey(kFailedReason) ? store.GetString(kFailedReason, "") : "";
    Reason->text = reason;
    // The shorter list bounds the search, so an entry without a partner is never read. The loop
    // does not stop at a match: if a reason is listed twice, the later hint stays.
    for (std::size_t i = 0; i < reasons.size() && i < hints.size(); ++i)
        if (reasons[i] == reason) Hint->text = hints[i];
}

}  // namespace kerbside
