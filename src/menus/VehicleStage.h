// The stage behind a menu's vehicles: of its models it shows the one whose entry the menu shows
// (the menu's own behaviour picks the entry: a bus of the selection, a vehicle of the shop), on a
// turntable that turns slowly. Each newly shown model starts from the same three-quarter view.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class VehicleStage : public Described<VehicleStage, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Start() override;
    void Update() override;

    // Entry i of the menu and model i of the stage show the same vehicle.
    std::vector<Ref<GameObject>> Entries;
    std::vector<Ref<GameObject>> Models;
    Ref<GameObject> Turntable;
    float degreesPerSecond = 4.5f;
    float startDegrees = -65;

  private:
    // The index of the first entry the menu shows, or -1 for none.
    int ShownEntry() const;
    void Show(int index);

    int shown_ = -2;  // none decided yet
    float turned_ = 0;
};

}  // namespace kerbside
