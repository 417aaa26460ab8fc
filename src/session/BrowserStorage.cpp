#include "BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/threading.h>

#include <string>

#include "SyncedStore.h"
#endif

namespace kerbside {

#ifdef __EMSCRIPTEN__
namespace {

// The page's saver coalesces copies that overlap; without a page (node) there is nothing to do.
// Durable writes come from the ads SDK's thread too (the consent), which in a threaded page is a
// web worker with no page and no IndexedDB file system of its own: the copy is asked of the page's
// thread, without waiting for it.
void SaveToBrowser() {
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module["kerbsideSave"]) Module["kerbsideSave"]();
    });
}

// The page's words for why its copies fail (web/pre.js), read where the page's storage lives: its
// own thread, which is where the saving notice asks.
std::string CopyProblem() {
    if (!emscripten_is_main_browser_thread()) return {};
    char text[512] = {};
    EM_ASM({ stringToUTF8(Module["kerbsideStorageProblem"] || "", $0, $1); }, text, sizeof text);
    return text;
}

}  // namespace

std::unique_ptr<SettingsStore> KeptByBrowser(std::unique_ptr<SqliteSettingsStore> store) {
    // The synced store owns the store, and with it the function that holds this pointer.
    SqliteSettingsStore* file = store.get();
    return std::make_unique<SyncedStore>(
        std::move(store),
        [file] {
            file->FoldLogIntoFile();
            SaveToBrowser();
        },
        CopyProblem);
}

void SaveFilesToBrowser() { SaveToBrowser(); }
#else
std::unique_ptr<SettingsStore> KeptByBrowser(std::unique_ptr<SqliteSettingsStore> store) { return store; }

void SaveFilesToBrowser() {}
#endif

}  // namespace kerbside
