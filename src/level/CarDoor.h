// A vehicle door that turns about one of its local axes: opens over 1 s to -70 degrees, closes at
// once. Bound to controls in the scene; no game code calls it.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class CarDoor : public Described<CarDoor, Behaviour> {
  public:
    enum class RotateType { X, Y, Z };
    friend std::vector<std::string> EnumNames(RotateType) { return {"X", "Y", "Z"}; }

    static const ClassInfo& StaticClass();

    void Awake() override;
    void DoorOpen();
    void DoorClose();

    RotateType rotatetype = RotateType::X;

  private:
    std::string AxisName() const;
};

}  // namespace kerbside
