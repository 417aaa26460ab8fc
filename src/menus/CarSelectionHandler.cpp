/*
 * Drives the vehicle shop from one shared position, carIndex: a step moves it, then the model, the
 * price and the choice between the select and buy buttons are derived from it again. Ownership and
 * coins are read afresh from the stored progress, so the screen follows the store. A purchase
 * passes a quick price check, then a transaction that decides again, then a redraw. Selecting or
 * going back shows the loading page and leaves the scene change to a delayed call.
 */
#include "CarSelectionHandler.h"

#include <stdexcept>

#include "ads/GoogleAdMobController.h"
#include "common/TweenRequests.h"
#include "common/VehicleOwnership.h"
#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/SceneLoader.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

// The scene promises one model and one price per vehicle; a scene that breaks the promise gets an
// error naming the list instead of a read past its end.
template <class Element>
const Element& EntryAt(const std::vector<Element>& list, int index, const char* listName) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(std::string("CarSelectionHandler.") + listName + " has no entry " +
                                std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

// The vehicle string with `index` marked owned, padded with '0's when it was cut short.
std::string WithOwned(std::string vehicles, int index) {
    const std::size_t position = static_cast<std::size_t>(index);
    // Position n exists only in a string of at least n + 1 characters, so a short one grows before
    // the write. For example "1" with index 3 becomes "1000" here and "1001" after it; a long
    // enough string keeps its length.
    if (vehicles.size() <= position) vehicles.resize(position + 1, '0');
    vehicles[position] = '1';
    return vehicles;
}

}  // namespace

const ClassInfo& CarSelectionHandler::StaticClass() {
    static const ClassInfo info =
        DescribeClass<CarSelectionHandler>("CarSelectionHandler", [](ClassBuilder<CarSelectionHandler>& c) {
            c.StaticField("Instance", &CarSelectionHandler::Instance)
                .StaticField("carIndex", &CarSelectionHandler::carIndex)
                .Field("carArray", &CarSelectionHandler::carArray)
                .Field("totalCoinsText", &CarSelectionHandler::totalCoinsText)
                .Field("nextBtn", &CarSelectionHandler::nextBtn)
                .Field("prevBtn", &CarSelectionHandler::prevBtn)
                .Field("carCostAry", &CarSelectionHandler::carCostAry)
                .Field("carCostText", &CarSelectionHandler::carCostText)
                .Field("selectBtn", &CarSelectionHandler::selectBtn)
                .Field("buyBtn", &CarSelectionHandler::buyBtn)
                .Field("vehicleBoughtString", &CarSelectionHandler::vehicleBoughtString)
                .Field("loadingPage", &CarSelectionHandler::loadingPage)
                .Field("scalingObjs", &CarSelectionHandler::scalingObjs)
                .Field("tweenDelay", &CarSelectionHandler::tweenDelay)
                .Field("sceneToLoad", &CarSelectionHandler::sceneToLoad)
                .Method("NextBtnClicked", &CarSelectionHandler::NextBtnClicked)
                .Method("PrevBtnClicked", &CarSelectionHandler::PrevBtnClicked)
                .Method("BuyBtnClick", &CarSelectionHandler::BuyBtnClick)
                .Method("SelectBtnClicked", &CarSelectionHandler::SelectBtnClicked)
                .Method("BackBtnClicked", &CarSelectionHandler::BackBtnClicked)
                .Method("CarUnlockCheck", &CarSelectionHandler::CarUnlockCheck)
                .Method("CheckCarPurchased", &CarSelectionHandler::CheckCarPurchased)
                .Method("UpdateCoinsText", &CarSelectionHandler::UpdateCoinsText)
                .Method("LoadLevelSelection", &CarSelectionHandler::LoadLevelSelection)
                .Method("LoadPlayarea", &CarSelectionHandler::LoadPlayarea)
                .Method("TweenUI", &CarSelectionHandler::TweenUI);
        });
    return info;
}

void CarSelectionHandler::Awake() { Instance = this; }

void CarSelectionHandler::Start() {
    GoogleAdMobController::instance->RequestBannerAd();
    vehicleBoughtString = Progress::Of(world()).VehiclesUnlocked();
    UpdateCoinsText();
    CarUnlockCheck(carIndex);
    // carIndex is static and may still be above 0 from an earlier visit, so the model to show is
    // picked by it.
    EntryAt(carArray, carIndex, "carArray")->SetActive(true);
    ShowCarPrice();
}

// The check goes by carIndex and not by its argument, so callers must move carIndex first.
// Reloading the stored string lets a purchase made a moment ago count. One flag sets both buttons
// in opposite ways, so exactly one of them is switched on.
void CarSelectionHandler::CarUnlockCheck(int) {
    vehicleBoughtString = Progress::Of(world()).VehiclesUnlocked();
    const bool owned = OwnsVehicle(vehicleBoughtString, carIndex);
    world().Log().Debug(
        (owned ? "array in carunlockcheck111111111111::" : "array in carunlockcheck2222222222222::") +
        Progress::Of(world()).VehiclesUnlocked());
    selectBtn->SetActive(owned);
    buyBtn->SetActive(!owned);
}

void CarSelectionHandler::CheckCarPurchased(int _index) { CarUnlockCheck(_index); }

void CarSelectionHandler::NextBtnClicked() {
    // With five models the indexes are 0 to 4, and at 4 the click changes nothing. The cast comes
    // before the subtraction so that an empty list gives -1 and not a huge unsigned value.
    if (carIndex >= static_cast<int>(carArray.size()) - 1) return;
    prevBtn->SetActive(true);
    ++carIndex;
    // carIndex has already moved, so the model to hide is the one just behind it. The price and
    // button updates below read carIndex too and would describe the previous vehicle if they ran
    // before the step.
    EntryAt(carArray, carIndex - 1, "carArray")->SetActive(false);
    EntryAt(carArray, carIndex, "carArray")->SetActive(true);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
}

void CarSelectionHandler::PrevBtnClicked() {
    if (carIndex <= 0) return;
    --carIndex;
    EntryAt(carArray, carIndex + 1, "carArray")->SetActive(false);
    EntryAt(carArray, carIndex, "carArray")->SetActive(true);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
}

void CarSelectionHandler::BuyBtnClick(int) {
    const int index = carIndex;
    const int price = EntryAt(carCostAry, index, "carCostAry");
    // A balance equal to the price is enough. This check only spares a transaction that would be
    // refused; CommitPurchase repeats it on the values it finds there.
    if (Progress::Of(world()).TotalCoins() < price) return;
    world().Log().Debug("temop char::" + std::to_string(index));
    if (CommitPurchase(index, price)) {
        world().Log().Error("Latest car unlocked at buying::" +
                            std::to_string(Progress::Of(world()).LatestLevelUnlocked()));
        UpdateCoinsText();
        world().Log().Debug("vehicle unlockd:::::" + Progress::Of(world()).VehiclesUnlocked());
    } else {
        // A refused purchase redraws too, because the coins or the ownership may have changed in
        // the store since they were last shown.
        UpdateCoinsText();
    }
    CarUnlockCheck(index);
}

// The vehicle string and the balance are read again inside the transaction, which holds the store
// against other running copies of the game: a purchase made meanwhile by another copy is neither
// overwritten nor paid twice, and a crash mid-purchase keeps all of it or none.
bool CarSelectionHandler::CommitPurchase(int index, int price) {
    bool bought = false;
    Progress progress = Progress::Of(world());
    const bool ran = progress.Group([&] {
        const std::string vehicles = progress.VehiclesUnlocked();
        const int coins = progress.TotalCoins();
        // Leaving here writes nothing and keeps bought false. Otherwise all three values are set
        // in the same group: 500 coins at a price of 300 leave 200, and the character at index
        // becomes '1'.
        if (OwnsVehicle(vehicles, index) || coins < price) return;
        progress.SetLatestLevelUnlocked(index);
        progress.SetTotalCoins(coins - price);
        progress.SetVehiclesUnlocked(WithOwned(vehicles, index));
        bought = true;
    });
    if (ran && !bought)
        world().Log().Debug("vehicle " + std::to_string(index) +
                            " was not bought: another copy of the game changed "
                            "the coins or vehicles meanwhile");
    return bought;
}

void CarSelectionHandler::UpdateCoinsText() {
    totalCoinsText->text = std::to_string(Progress::Of(world()).TotalCoins());
}

void CarSelectionHandler::ShowCarPrice() {
    carCostText->text = std::to_string(EntryAt(carCostAry, carIndex, "carCostAry"));
}

void CarSelectionHandler::SelectBtnClicked() {
    // Ownership is not tested here: CarUnlockCheck switches the select button on only for an owned
    // vehicle. The choice is set before the load is scheduled, so it is in place when the scene
    // changes 1.5 seconds later.
    Progress::run.chosenVehicle = carIndex;
    loadingPage->SetActive(true);
    Invoke(&CarSelectionHandler::LoadPlayarea, 1.5f);
    GoogleAdMobController::instance->ShowInterstitialAd();
}

void CarSelectionHandler::BackBtnClicked() {
    // Going back forgets the position, so the next visit starts at the first vehicle, while
    // selecting leaves carIndex as it is.
    carIndex = 0;
    loadingPage->SetActive(true);
    Invoke(&CarSelectionHandler::LoadLevelSelection, 1);
}

void CarSelectionHandler::LoadLevelSelection() { world().Scenes().Load("LevelSelection"); }

void CarSelectionHandler::LoadPlayarea() { world().Scenes().Load(sceneToLoad); }

// Each object takes zero width and height at once and grows back in turn, a quarter second apart.
void CarSelectionHandler::TweenUI() {
    for (const Ref<GameObject>& object : scalingObjs) {
        world().Tweens().Start(*object, ScaleFrom(Axes::XY(), {0, 0, 0}, 0.5f, tweenDelay, Ease::Spring));
        tweenDelay += 0.25f;
    }
}

}  // namespace kerbside
