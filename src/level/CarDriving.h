// A traffic car shuttling between an end point and a start point of the scene: it drives to within
// 1.0 of the end, back until it is as far from the end as the start is, rests one frame and sets
// off again, always turning about the vertical to face where it goes.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class CarDriving : public Described<CarDriving, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void Start() override;
    void Update() override;
    void CarDrive();

    Ref<GameObject> mt_endPoint;
    Ref<GameObject> mv_startPoint;
    bool mb_moveBack = false;
    float mf_carSpeed = 0;
    float _startDist = 0;
};

}  // namespace kerbside
