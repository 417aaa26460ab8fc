// Chevrons on the road that lead a bus driven on past its next stop back to it: its object's
// children, laid along the route from the bus back to the stop while the stop lies behind, put
// away again once the bus has turned round or the stop is gone.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace kerbside {

class WayBackArrows : public Described<WayBackArrows, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    void Update() override;

    // Entry i: the route of level i + 1, an object whose children are its waypoints in order.
    std::vector<Ref<GameObject>> Routes;
    // Metres between the chevrons, the first this far from the bus.
    float spacing = 15;
    // Metres short of the stop's centre where the chevrons end: the bay's own paint takes over.
    float stopMargin = 12;
    // Metres from the route's lane to the lane of the way back, on its right: the route keeps to
    // the right-hand lane of its own way.
    float oppositeLane = 6;

  private:
    std::vector<Vector3> WayBack() const;
    void Lay(const std::vector<Vector3>& way);
};

}  // namespace kerbside
