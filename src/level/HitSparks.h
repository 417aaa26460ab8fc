// A blow strikes sparks: a contact that closes at kSparkKmh or more throws a burst of small bright
// chips from where it landed, more and faster for a harder blow, which fall and shrink away within
// `lifeSeconds` of game time (a paused level holds them). A brush strikes none. The bits are
// copies of `Spark`, an inactive object of the bus.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

class HitSparks : public Described<HitSparks, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    static constexpr float kSparkKmh = 8;

    void OnContactBegin(const Contact& contact) override;
    void Update() override;

    Ref<GameObject> Spark;
    float lifeSeconds = 0.5f;

  private:
    struct Bit {
        Ref<GameObject> object;
        Vector3 velocity;
        float age = 0;
    };
    void Burst(Vector3 at, float kmh);

    std::vector<Bit> bits_;
};

}  // namespace kerbside
