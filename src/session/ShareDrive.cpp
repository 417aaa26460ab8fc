/*
 * Holds the latest offered drive in one process-wide place and, when the button is pressed,
 * encodes it into a link fragment for the page. Outside the browser the button's object switches
 * itself off at the start.
 */
#include "ShareDrive.h"

#include <optional>

#include "physics/Replay.h"
#include "physics/ReplayLink.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kSharesLinks = true;
// A page that has not set the hook is passed over. The text is turned into a JavaScript string
// during the call, so the caller's temporary is enough.
EM_JS(void, HandLinkToPage, (const char* fragment), {
    if (Module["kerbsideShareDrive"]) Module["kerbsideShareDrive"](UTF8ToString(fragment));
});
#else
constexpr bool kSharesLinks = false;
void HandLinkToPage(const char*) {}
#endif

// The drive the player has just completed, offered by the run that recorded it.
std::optional<Replay>& DriveToShare() {
    static std::optional<Replay> drive;
    return drive;
}

}  // namespace

const ClassInfo& ShareDrive::StaticClass() {
    static const ClassInfo info = DescribeClass<ShareDrive>("ShareDrive", [](ClassBuilder<ShareDrive>& c) {
        c.Field("label", &ShareDrive::label).Method("Share", &ShareDrive::Share);
    });
    return info;
}

void ShareDrive::Start() {
    if (!kSharesLinks) Owner().SetActive(false);
}

void ShareDrive::Offer(const Replay& drive) { DriveToShare() = drive; }

void ShareDrive::Share() {
    // The drive stays on offer after sharing, so a second press gives the same one until Offer
    // replaces it.
    const std::optional<Replay> drive = DriveToShare();
    if (drive)
        HandLinkToPage(("#" + std::string(ReplayLink::kFragmentKey) + ReplayLink::Encode(*drive)).c_str());
    if (UIText* text = label.Get()) text->text = drive ? "LINK COPIED" : "NO DRIVE TO SHARE";
}

}  // namespace kerbside
