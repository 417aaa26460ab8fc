/*
 * Steps through a row of buses of which one is active at a time. The active object is itself the
 * record of what is shown: FirstActiveBus reads it back for the step and play buttons. Buses are
 * numbered from 1, and entry number - 1 of vehicleOfBus gives the vehicle behind each. Stepping
 * onto a playable bus stores its number through Progress, while pressing play sets the run's
 * chosen vehicle and changes scene.
 */
#include "BusSelection.h"

#include <algorithm>

#include "common/SceneRelay.h"
#include "common/TweenRequests.h"
#include "common/VehicleOwnership.h"
#include "platform/ClassBuilder.h"
#include "platform/TweenFacility.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {
// The label is also the lock: PlayBtnClick compares the button's text with it, so any other text
// on the button blocks play.
constexpr const char* kPlayLabel = "PLAY";
constexpr const char* kLockedLabel = "LOCKED";
}  // namespace

const ClassInfo& BusSelection::StaticClass() {
    static const ClassInfo info =
        DescribeClass<BusSelection>("BusSelection", [](ClassBuilder<BusSelection>& c) {
            c.Field("BackBtn", &BusSelection::BackBtn)
                .Field("PlayBtn", &BusSelection::PlayBtn)
                .Field("NxtBtn", &BusSelection::NxtBtn)
                .Field("PrvBtn", &BusSelection::PrvBtn)
                .Field("Bus1", &BusSelection::Bus1)
                .Field("Bus2", &BusSelection::Bus2)
                .Field("Bus3", &BusSelection::Bus3)
                .Field("Bus4", &BusSelection::Bus4)
                .Field("Bus5", &BusSelection::Bus5)
                .Field("PlayText", &BusSelection::PlayText)
                .Field("vehicleOfBus", &BusSelection::vehicleOfBus)
                .Method("NextBtn", &BusSelection::NextBtn)
                .Method("PrevBtn", &BusSelection::PrevBtn)
                .Method("PlayBtnClick", &BusSelection::PlayBtnClick)
                .Method("Back", &BusSelection::Back);
        });
    return info;
}

void BusSelection::Start() {
    // The scene starts on bus 1, which is always playable.
    PlayText->text = kPlayLabel;
    Progress::Of(world()).StoreFirstBusUnlocked();
    TweenFacility& tweens = world().Tweens();
    tweens.Start(*BackBtn, MoveFrom(TweenSpace::Local, Axes::Y(), {0, -2000, 0}, 0.7f, 0.1f, Ease::Spring));
    tweens.Start(*PlayBtn, MoveFrom(TweenSpace::Local, Axes::Y(), {0, -2000, 0}, 0.7f, 0.6f, Ease::Spring));
    NxtBtn->SetActive(true);
    PrvBtn->SetActive(false);
    // Comes last because it overrides the label and arrows set above for bus 1.
    ShowLevelsBus();
}

// The scene opens on bus 1; a player who chose another vehicle in the shop sees that one instead.
// Opening stores nothing: "CurrentVehicle" follows the stepping only.
void BusSelection::ShowLevelsBus() {
    const int number = BusOfVehicle(Progress::run.chosenVehicle);
    // Both 0 (no bus for the vehicle) and 1 keep what Start has set up.
    if (number <= 1) return;
    ShowBus(number);
    // LockTest would not do here, as it stores the bus number when the bus is playable.
    PlayText->text = Playable(number) ? kPlayLabel : kLockedLabel;
    PrvBtn->SetActive(true);
    NxtBtn->SetActive(number < kBusCount);
}

int BusSelection::BusOfVehicle(int vehicle) const {
    const auto found = std::find(vehicleOfBus.begin(), vehicleOfBus.end(), vehicle);
    // The first match wins, and entries beyond the last bus count as not found. With vehicleOfBus
    // {4, 7, 9}, vehicle 7 gives bus 2 and vehicle 5 gives 0.
    if (found == vehicleOfBus.end() || found - vehicleOfBus.begin() >= kBusCount) return 0;
    return static_cast<int>(found - vehicleOfBus.begin()) + 1;
}

// Both bounds are inclusive and must lie within 1 to kBusCount, as number - 1 indexes the list
// unchecked. 0 means none in the range is active.
int BusSelection::FirstActiveBus(int first, int last) const {
    const auto buses = Buses();
    for (int number = first; number <= last; ++number)
        if (buses[static_cast<std::size_t>(number - 1)]->ActiveSelf()) return number;
    return 0;
}

void BusSelection::NextBtn() {
    // The search leaves out the last bus, so on it the result is 0 and there is no step past the
    // end; PrevBtn leaves out bus 1 likewise.
    const int shown = FirstActiveBus(1, kBusCount - 1);
    if (shown == 0) return;
    const int next = shown + 1;
    ShowBus(next);
    LockTest(next);
    // Each arrow changes only at the ends of the row; in between both are already showing.
    if (next == 2) PrvBtn->SetActive(true);
    if (next == kBusCount) NxtBtn->SetActive(false);
}

void BusSelection::PrevBtn() {
    const int shown = FirstActiveBus(2, kBusCount);
    if (shown == 0) return;
    const int previous = shown - 1;
    ShowBus(previous);
    // Bus 1 is playable whatever the store says, so it skips the lock test.
    if (previous == 1) {
        ShowPlayable(1);
        PrvBtn->SetActive(false);
        return;
    }
    LockTest(previous);
    if (previous == kBusCount - 1) NxtBtn->SetActive(true);
}

void BusSelection::PlayBtnClick() {
    if (PlayText->text != kPlayLabel) return;
    // With no active bus this is 0 and the chosen vehicle stays as it was, but the scene still
    // changes.
    const std::size_t shown = static_cast<std::size_t>(FirstActiveBus(1, kBusCount));
    if (shown >= 1 && shown <= vehicleOfBus.size()) Progress::run.chosenVehicle = vehicleOfBus[shown - 1];
    RelayTo(world(), "MainGameScene");
}

void BusSelection::Back() { RelayTo(world(), "LevelSelection"); }

void BusSelection::HideAllBuses() {
    for (const Ref<GameObject>& bus : Buses()) bus->SetActive(false);
}

void BusSelection::ShowBus(int number) {
    // Hiding them all first keeps a single bus active, which FirstActiveBus relies on.
    HideAllBuses();
    Buses()[static_cast<std::size_t>(number - 1)]->SetActive(true);
}

// A locked bus is shown but not stored: stepping from a playable bus 2 to a locked bus 3 leaves 2
// as the current vehicle.
void BusSelection::LockTest(int number) {
    if (!Playable(number)) {
        PlayText->text = kLockedLabel;
        return;
    }
    ShowPlayable(number);
}

bool BusSelection::Playable(int number) const {
    const Progress progress = Progress::Of(world());
    // Either test is enough: a total of 2 opens buses 1 and 2, while bus 4 then needs the vehicle
    // in entry 3 to be owned.
    if (number <= progress.TotalVehiclesUnlocked()) return true;
    const std::size_t index = static_cast<std::size_t>(number - 1);
    return index < vehicleOfBus.size() && OwnsVehicle(progress.VehiclesUnlocked(), vehicleOfBus[index]);
}

void BusSelection::ShowPlayable(int number) {
    PlayText->text = kPlayLabel;
    // This stores the bus number, not the vehicle from vehicleOfBus that PlayBtnClick uses.
    Progress::Of(world()).SetCurrentVehicle(number);
}

}  // namespace kerbside
