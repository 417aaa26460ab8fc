// The player's progress, in one place: every key the game keeps in the stored settings, each read
// with its own answer for a missing key and never cached, and the choices of this run that pass
// from one scene to the next (never saved: each launch starts them afresh). The names scenes and
// scripts use (GameEnums, LevelSelection.levelToLoad, LevelStars) read and write through here, and
// no other code keeps a copy or spells a key.
//
// First use fills keys in three ways that differ on a stored 0: the level scene's level and bus and
// the bus selection's count are stored only where the key is missing; the level selection's count
// is replaced when it reads 0; the getters with a default never write.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

class Progress {
  public:
    // The stars of the last rated drive of this run, and the ride's slips behind them; level 0 until a drive
    // has been rated.
    struct Rating {
        int level = 0;
        int time = 0;
        int health = 0;
        int parking = 0;
        int driving = 0;
        // The slips of the ride with passengers aboard that the driving stars were given for.
        int harshBrakings = 0;
        int harshAccelerations = 0;
        int kerbStrikes = 0;
        int redLightsRun = 0;
        int stars = 0;
    };

    // What this run has chosen so far.
    struct Run {
        // The level chosen last on the level selection, from 1; 0 until one is chosen. The tally
        // pays that level's score.
        int chosenLevel = 0;
        // Index (from 0) of the vehicle selected in the shop; 1 until one is selected in this run.
        int chosenVehicle = 1;
        // Published values that no behaviour reads.
        int currentLevelNumber = 1;
        int levelsUnlockedRef = 15;
        std::string vehicleUnlockedRef = "111111111111111";
        Rating lastRating;
        // WATCH REPLAY was pressed on a result screen: the window plays the drive just finished.
        bool watchLastDrive = false;
    };
    static Run run;

    Progress(SettingsStore& store, DebugLog& log);
    static Progress Of(World& world);
    // Every key the game may keep, the best stars of levels 1 to `levels` among them: all a run
    // needs to start again on the same stored progress.
    static std::vector<std::string> Keys(int levels);

    int TotalCoins() const;
    void SetTotalCoins(int coins);
    // Adds to the coins; a sum past the integer range stops at its end.
    void AddCoins(int amount);
    std::string VehiclesUnlocked() const;
    void SetVehiclesUnlocked(std::string_view vehicles);
    int LevelsUnlocked() const;
    void SetLevelsUnlocked(int levels);
    int LatestLevelUnlocked() const;
    void SetLatestLevelUnlocked(int vehicleIndex);
    int Sound() const;
    void SetSound(int sound);
    int SelectedTruck() const;
    void SetSelectedTruck(int truck);
    int Help() const;
    void SetHelp(int help);

    // The level the level scene plays, from 1; 0 until it is chosen or a level starts.
    int CurrentLevel() const;
    void SetCurrentLevel(int level);
    // The level after `level` becomes the current one.
    void ChooseLevelAfter(int level);
    // The stored level brought within the `levels` there are (and stored so), for a level to start.
    int PlayableLevel(int levels);
    // The slot (from 1) of the player's bus among the level's buses; 0 until a level starts.
    int CurrentBus() const;
    // The stored bus as a slot from 0 among the level's `buses`, the first slot when it has none.
    int BusSlot(int buses) const;
    // The same, saying so when the stored bus has no slot, for a level to start.
    int PlayableBusSlot(int buses);
    // A first level start: level 1 and bus 1 where nothing is stored yet.
    void StoreFirstLevelAndBus();

    int TotalLevelsUnlocked() const;
    // Level 1 is always open: a stored 0 counts as missing.
    void OpenFirstLevel();
    // Opens the level after `completed` unless a later one is open already.
    void UnlockLevelAfter(int completed);
    // The bus selection's count, 1 where nothing is stored yet.
    void StoreFirstBusUnlocked();
    int TotalVehiclesUnlocked() const;
    void SetCurrentVehicle(int number);

    // Runs `writes`, made through this progress, as one group of the store (see SettingsStore).
    bool Group(const std::function<void()>& writes);
    void GroupOrKeep(const std::function<void()>& writes);

    // Empty when no level has failed yet.
    std::string FailedReason() const;
    void SetFailedReason(std::string_view reason);

    // The best stars stored for `level`, as stored; 0 when it was never completed.
    int BestStars(int level) const;
    void SetBestStars(int level, int stars);

  private:
    SettingsStore& store_;
    DebugLog& log_;
};

inline Progress::Run Progress::run;

}  // namespace kerbside
