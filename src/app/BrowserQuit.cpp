#include "BrowserQuit.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

#ifdef __EMSCRIPTEN__
namespace {

EM_JS(void, CoverPage, (), {
    if (Module["onKerbsideQuit"]) Module["onKerbsideQuit"]();
});

// The page lowers its cover when the player asks for the game again; it also covers a tab whose
// game another tab has taken over.
EM_JS(int, PageCovered, (), { return Module["kerbsideCovered"] ? 1 : 0; });

}  // namespace

void BrowserQuit::Install(Runtime& runtime) {
    runtime.SetQuitHandler([this] {
        covered_ = true;
        CoverPage();
    });
}

void BrowserQuit::Hold(Runtime& runtime) {
    const bool covered = PageCovered() != 0;
    if (!covered && !covered_) return;
    covered_ = covered;
    // Held every frame while covered, whatever the window's focus did meanwhile (it lifts its own
    // pause on focus); once back, the window's own pause decides again from its next event.
    runtime.SetExternalPause(covered_);
}
#else
void BrowserQuit::Install(Runtime&) {}

void BrowserQuit::Hold(Runtime&) {}
#endif

}  // namespace kerbside
