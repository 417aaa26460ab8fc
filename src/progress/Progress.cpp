/*
 * Turns each question about the player's progress into reads and writes of the settings store
 * under the keys of StoredKeys. Since a Progress keeps no values itself, separate instances over
 * the same store see each other's writes. At a level start, StoreFirstLevelAndBus belongs before
 * PlayableLevel and PlayableBusSlot; otherwise a first launch is logged as having a level and bus
 * 0 that do not exist.
 */
#include "Progress.h"

#include <algorithm>

#include "StoredKeys.h"
#include "platform/SaturatingAdd.h"

namespace kerbside {

namespace keys = stored_keys;

namespace {

// The number is appended without padding, and saved stars are found only by this exact spelling,
// so changing it would lose them.
std::string StarsKey(int level) { return std::string(keys::kStarsPrefix) + std::to_string(level); }

}  // namespace

Progress::Progress(SettingsStore& store, DebugLog& log) : store_(store), log_(log) {}

Progress Progress::Of(World& world) { return Progress(world.Store(), world.Log()); }

// The list is kept by hand: a new stored key has to be added here too, or a run restarted from
// these keys will lack it.
std::vector<std::string> Progress::Keys(int levels) {
    std::vector<std::string> all;
    for (std::string_view key :
         {keys::kCoins, keys::kVehicles, keys::kLevels, keys::kLatestLevelUnlocked, keys::kSound,
          keys::kSelectedTruck, keys::kHelp, keys::kCurrentLevel, keys::kCurrentBus, keys::kCurrentVehicle,
          keys::kTotalLevelsUnlocked, keys::kTotalBusesUnlocked, keys::kTotalVehiclesUnlocked,
          keys::kFailedReason})
        all.emplace_back(key);
    // With `levels` at 0 or below, only the fixed keys are returned.
    for (int level = 1; level <= levels; ++level) all.push_back(StarsKey(level));
    return all;
}

int Progress::TotalCoins() const { return store_.GetInt(keys::kCoins, 0); }
void Progress::SetTotalCoins(int coins) { store_.SetInt(keys::kCoins, coins); }
void Progress::AddCoins(int amount) {
    // A negative amount takes coins away, and nothing here stops at zero: -50 added to 20 stores
    // -30.
    SetTotalCoins(SaturatingAdd(TotalCoins(), amount, log_, keys::kCoins));
}

std::string Progress::VehiclesUnlocked() const {
    return store_.GetString(keys::kVehicles, "100000000000000");
}
void Progress::SetVehiclesUnlocked(std::string_view vehicles) { store_.SetString(keys::kVehicles, vehicles); }
int Progress::LevelsUnlocked() const { return store_.GetInt(keys::kLevels, 1); }
void Progress::SetLevelsUnlocked(int levels) { store_.SetInt(keys::kLevels, levels); }
int Progress::LatestLevelUnlocked() const { return store_.GetInt(keys::kLatestLevelUnlocked, 0); }
void Progress::SetLatestLevelUnlocked(int vehicleIndex) {
    store_.SetInt(keys::kLatestLevelUnlocked, vehicleIndex);
}
int Progress::Sound() const { return store_.GetInt(keys::kSound, 0); }
void Progress::SetSound(int sound) { store_.SetInt(keys::kSound, sound); }
int Progress::SelectedTruck() const { return store_.GetInt(keys::kSelectedTruck, 1); }
void Progress::SetSelectedTruck(int truck) { store_.SetInt(keys::kSelectedTruck, truck); }
int Progress::Help() const { return store_.GetInt(keys::kHelp, 0); }
void Progress::SetHelp(int help) { store_.SetInt(keys::kHelp, help); }

int Progress::CurrentLevel() const { return store_.GetInt(keys::kCurrentLevel); }
void Progress::SetCurrentLevel(int level) { store_.SetInt(keys::kCurrentLevel, level); }

void Progress::ChooseLevelAfter(int level) {
    // At the integer maximum the level stays where it is instead of overflowing; PlayableLevel
    // later brings it into range.
    SetCurrentLevel(SaturatingAdd(level, 1, log_, keys::kCurrentLevel));
}

// The level-complete screen's Next after the last level stores one past it: that (and any other
// number without a level) plays the nearest level there is, stored so that the screens after it
// count the same level.
int Progress::PlayableLevel(int levels) {
    const int stored = CurrentLevel();
    // The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when its
    // bounds are reversed. With 10 levels, a stored 11 plays 10 and a stored 0 plays 1.
    const int level = std::clamp(stored, 1, std::max(1, levels));
    if (level != stored) {
        SetCurrentLevel(level);
        log_.Debug(std::string(keys::kCurrentLevel) + " " + std::to_string(stored) +
                   " has no level; playing level " + std::to_string(level));
    }
    return level;
}

int Progress::CurrentBus() const { return store_.GetInt(keys::kCurrentBus); }

// The bus is only ever given its default 1; a stored value with no slot (down to the integer
// minimum, which a subtraction would overflow) uses slot 0.
int Progress::BusSlot(int buses) const {
    const int stored = CurrentBus();
    // The range check guards the subtraction. With 3 buses, a stored 3 gives slot 2 and a stored 4
    // gives slot 0. Slot 0 is also the answer for no buses at all, so the caller must know there
    // is one before indexing.
    return stored >= 1 && stored <= buses ? stored - 1 : 0;
}

int Progress::PlayableBusSlot(int buses) {
    const int slot = BusSlot(buses);
    // A stored 4 among 3 buses gives slot 0, and 0 + 1 differs from 4, so it is logged. Unlike
    // PlayableLevel, this leaves the stored number alone, so the message returns at the next
    // start.
    if (const int stored = CurrentBus(); slot + 1 != stored)
        log_.Debug(std::string(keys::kCurrentBus) + " " + std::to_string(stored) +
                   " has no bus; driving bus 1");
    return slot;
}

void Progress::StoreFirstLevelAndBus() {
    // The two keys are checked separately, so a level already chosen in the menu survives while
    // the missing bus is filled in.
    if (!store_.HasKey(keys::kCurrentLevel)) store_.SetInt(keys::kCurrentLevel, 1);
    if (!store_.HasKey(keys::kCurrentBus)) store_.SetInt(keys::kCurrentBus, 1);
}

int Progress::TotalLevelsUnlocked() const { return store_.GetInt(keys::kTotalLevelsUnlocked); }

void Progress::OpenFirstLevel() {
    if (TotalLevelsUnlocked() == 0) store_.SetInt(keys::kTotalLevelsUnlocked, 1);
}

// Replaying an earlier level leaves the count as it is.
void Progress::UnlockLevelAfter(int completed) {
    // The count is also the number of the highest open level. With 5 open, completing 5 stores 6,
    // and completing 3 writes nothing.
    if (completed >= TotalLevelsUnlocked())
        store_.SetInt(keys::kTotalLevelsUnlocked,
                      SaturatingAdd(completed, 1, log_, keys::kTotalLevelsUnlocked));
}

void Progress::StoreFirstBusUnlocked() {
    if (!store_.HasKey(keys::kTotalBusesUnlocked)) store_.SetInt(keys::kTotalBusesUnlocked, 1);
}

int Progress::TotalVehiclesUnlocked() const { return store_.GetInt(keys::kTotalVehiclesUnlocked); }
void Progress::SetCurrentVehicle(int number) { store_.SetInt(keys::kCurrentVehicle, number); }

// The store's result is passed back here, while GroupOrKeep reports nothing to its caller.
bool Progress::Group(const std::function<void()>& writes) { return store_.Group(writes); }
void Progress::GroupOrKeep(const std::function<void()>& writes) { store_.GroupOrKeep(writes); }

std::string Progress::FailedReason() const { return store_.GetString(keys::kFailedReason); }
void Progress::SetFailedReason(std::string_view reason) { store_.SetString(keys::kFailedReason, reason); }

// The value is not limited to the star range; LevelStars::Best does that.
int Progress::BestStars(int level) const { return store_.GetInt(StarsKey(level), 0); }
// This overwrites without comparing, so a lower count would replace a better one;
// LevelStars::KeepBest makes the comparison first.
void Progress::SetBestStars(int level, int stars) { store_.SetInt(StarsKey(level), stars); }

}  // namespace kerbside
