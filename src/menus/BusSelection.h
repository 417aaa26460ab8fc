// The bus selection: shows one of five buses, steps through them with next and previous, and labels
// the play button "PLAY" or "LOCKED". Bus n may be played when n is at most the stored
// "TotalVehiclesUnlocked" or when the player owns its vehicle (as the shop counts owning). It opens
// on the bus the level will give, and PLAY makes the shown bus the one the level gives, so the
// screen never shows one bus and starts another. The shown bus is whichever model is active.
#pragma once

#include <array>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class BusSelection : public Described<BusSelection, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;

    void NextBtn();
    void PrevBtn();
    void PlayBtnClick();
    void Back();

    Ref<GameObject> BackBtn;
    Ref<GameObject> PlayBtn;
    Ref<GameObject> NxtBtn;
    Ref<GameObject> PrvBtn;
    Ref<GameObject> Bus1;
    Ref<GameObject> Bus2;
    Ref<GameObject> Bus3;
    Ref<GameObject> Bus4;
    Ref<GameObject> Bus5;
    Ref<UIText> PlayText;
    // Entry n - 1: the shop's vehicle index (GameEnums::currentVehicleNum) of bus n. Without it the
    // screen only unlocks by "TotalVehiclesUnlocked" and leaves the level's choice alone.
    std::vector<int> vehicleOfBus;

  private:
    static constexpr int kBusCount = 5;

    std::array<Ref<GameObject>, kBusCount> Buses() const { return {Bus1, Bus2, Bus3, Bus4, Bus5}; }
    // The number (from 1) of the first active model among buses `first` to `last`, or 0 for none.
    int FirstActiveBus(int first, int last) const;
    void HideAllBuses();
    void ShowBus(int number);
    void LockTest(int number);
    void ShowPlayable(int number);
    bool Playable(int number) const;
    // The bus number (from 1) of a vehicle index, or 0 when no bus shows it.
    int BusOfVehicle(int vehicle) const;
    void ShowLevelsBus();
};

}  // namespace kerbside
