// The vehicle shop: shows one vehicle at a time with its price, steps through the list without
// wrapping, buys the shown vehicle with coins and selects an owned one for the level. Ownership is
// the stored vehicle string (one '0'/'1' per vehicle index); the chosen index goes to
// the run's chosen vehicle (GameEnums.currentVehicleNum), from which the level builds the player's bus.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace kerbside {

class CarSelectionHandler : public Described<CarSelectionHandler, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Awake() override;
    void Start() override;

    void NextBtnClicked();
    void PrevBtnClicked();
    // The argument is ignored: it is always the shown vehicle that is bought or checked.
    void BuyBtnClick(int index);
    void SelectBtnClicked();
    void BackBtnClicked();
    void CarUnlockCheck(int _index);
    void CheckCarPurchased(int _index);
    void UpdateCoinsText();
    void LoadLevelSelection();

    static inline Ref<CarSelectionHandler> Instance;
    // The shown vehicle; outlives the screen so a later visit starts at the vehicle selected last.
    static inline int carIndex = 0;

    std::vector<Ref<GameObject>> carArray;
    Ref<UIText> totalCoinsText;
    Ref<GameObject> nextBtn;
    Ref<GameObject> prevBtn;
    std::vector<int> carCostAry;
    Ref<UIText> carCostText;
    Ref<GameObject> selectBtn;
    Ref<GameObject> buyBtn;
    Ref<GameObject> loadingPage;
    std::vector<Ref<GameObject>> scalingObjs;
    float tweenDelay = 0;
    std::string sceneToLoad;

  private:
    void ShowCarPrice();
    void LoadPlayarea();
    void TweenUI();
    bool CommitPurchase(int index, int price);

    std::string vehicleBoughtString;
};

}  // namespace kerbside
