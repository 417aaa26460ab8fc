/*
 * Copies the stored failure reason into one text as the screen starts, then searches the scene's
 * paired lists for the hint that goes with it.
 */
#include "FailReasonView.h"

#include "platform/ClassBuilder.h"
#include "platform/World.h"
#include "progress/Progress.h"

namespace kerbside {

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
    const std::string reason = Progress::Of(world()).FailedReason();
    Reason->text = reason;
    // The shorter list bounds the search, so an entry without a partner is skipped. There is no
    // break: if a reason is listed twice, the later hint stays.
    for (std::size_t i = 0; i < reasons.size() && i < hints.size(); ++i)
        if (reasons[i] == reason) Hint->text = hints[i];
}

}  // namespace kerbside
