// The bus selection: shows one of five buses, steps through them with next and previous, and labels
// the play button "PLAY" or "LOCKED". Bus n may be played when n is at most the stored
// "TotalVehiclesUnlocked". The shown bus is whichever model is active; nothing else records it.
#pragma once

#include <array>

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

  private:
    static constexpr int kBusCount = 5;

    std::array<Ref<GameObject>, kBusCount> Buses() const { return {Bus1, Bus2, Bus3, Bus4, Bus5}; }
    // The number (from 1) of the first active model among buses `first` to `last`, or 0 for none.
    int FirstActiveBus(int first, int last) const;
    void HideAllBuses();
    void ShowBus(int number);
    void LockTest(int number);
    void ShowPlayable(int number);
};

}  // namespace kerbside
