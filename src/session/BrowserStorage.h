// The player's files in a browser page live in memory, under the preference folder, which the page
// mounts from IndexedDB before the game starts (web/pre.js). Every durable write of the store is
// followed by a copy back to IndexedDB, so a closed tab, a reload or a killed browser loses nothing.
#pragma once

#include <memory>

#include "engine/SqliteSettingsStore.h"
#include "platform/SettingsStore.h"

namespace kerbside {

// The store with its writes saved to the browser's storage in a browser build; elsewhere (and
// under node, which writes the real files) the store as it is. Before each copy the store's log is
// folded into its file, so that a copy carries the file alone and only when it changed.
std::unique_ptr<SettingsStore> KeptByBrowser(std::unique_ptr<SqliteSettingsStore> store);
// Copies the player's folder to the browser's storage now, for files written beside the store
// (kept drives); elsewhere nothing.
void SaveFilesToBrowser();

}  // namespace kerbside
