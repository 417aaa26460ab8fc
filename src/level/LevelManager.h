// Runs one driving level: shows the current level's content, makes the player's bus from the chosen
// template and puts it on the level's start point, runs the countdown with its red warning and
// blinker, fails the level at time-up, and owns the pause page, the control-mode buttons and the
// help panel of level 1. At time-up the level holds still under "TIME UP" for a moment, so that the
// player sees why the level ends before the level-fail screen and its advertisement take over. The bus's
// contact handling and the mini-map reach it through Instance; the window reads whether the help page is up
// and sends it the back key.
#pragma once

#include <vector>

#include "platform/BackKeyHandler.h"
#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/LevelReadout.h"
#include "platform/ReadoutSource.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class LevelManager : public Described<LevelManager, Behaviour>,
                     public ReadoutSource<LevelReadout>,
                     public BackKeyHandler {
  public:
    static const ClassInfo& StaticClass();
    static inline Ref<LevelManager> Instance;

    void Start() override;
    LevelReadout ReadOut() const override;
    void OnBackKey() override { Pause(); }

    void HelpOkBtn();
    void SetDropPoint();
    void Pause();
    void Resume();
    void Retry();
    void Home();
    void ControlsSteer();
    void ControlsArrow();

    // The player's bus: the stored bus's slot of Buses, read anew at each use; absent while
    // Buses is unset.
    Ref<GameObject> PlayerBus() const;
    // The current level's drop-off stop (inactive until SetDropPoint).
    GameObject& DropOffStop() const;

    std::vector<Ref<GameObject>> Levels;
    std::vector<Ref<GameObject>> Buses;
    std::vector<Ref<GameObject>> ParkBusStops;
    Ref<UIText> TimeText;
    Ref<GameObject> Help;
    Ref<GameObject> PausePage;
    std::vector<Ref<GameObject>> StartPoints;
    // Shown over the level when the time runs out; a scene without it only shows 00 : 00.
    Ref<GameObject> TimeUpBanner;

  private:
    void ChangeTime();
    void CallBlinker();
    void LevelFail();
    void StartHelp();

    void RequestAds();
    void StoreMissingDefaults();
    int CurrentLevelNumber();
    int BusSlot() const;
    int TemplateIndex() const;
    void PlaceNewPlayerBus(int levelIndex);
    void DrawStartTime();
    void MoveTick(Vector3 localPosition);
    void LeaveThroughRelay(const std::string& sceneName);
    void ShowTimeUp();

    float TimeVal = 0;
};

}  // namespace kerbside
