#include "HitSparks.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassBuilder.h"
#include "platform/Contact.h"
#include "platform/World.h"

namespace kerbside {

namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr float kGravity = 9.81f;
// A burst at the threshold throws a few slow bits; one at 60 km/h the most, fastest.
constexpr int kFewestBits = 4;
constexpr int kMostBits = 16;
constexpr float kKmhPerBit = 5;

}  // namespace

const ClassInfo& HitSparks::StaticClass() {
    static const ClassInfo info = DescribeClass<HitSparks>("HitSparks", [](ClassBuilder<HitSparks>& c) {
        c.Field("Spark", &HitSparks::Spark).Field("lifeSeconds", &HitSparks::lifeSeconds);
    });
    return info;
}

void HitSparks::OnContactBegin(const Contact& contact) {
    const float kmh = contact.closingSpeed * kKmhPerMetreASecond;
    if (kmh >= kSparkKmh && Spark) Burst(contact.point, kmh);
}

// The same fan every time, no random draws: the level's own draws stay as they were.
void HitSparks::Burst(Vector3 at, float kmh) {
    const int count = std::clamp(kFewestBits + static_cast<int>(kmh / kKmhPerBit), kFewestBits, kMostBits);
    // Fast enough that a blow at town speed throws them over the bus's roof, where the chase camera
    // sees them.
    const float speed = 3 + kmh / 6;  // metres a second
    for (int i = 0; i < count; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float rise = 0.8f + 0.4f * static_cast<float>(i % 3);
        const Vector3 direction = Vector3{std::cos(angle), rise, std::sin(angle)}.Normalized();
        GameObject& bit = world().Instantiate(*Spark, at, Quaternion::Identity());
        bit.SetActive(true);
        bits_.push_back({&bit, direction * speed});
    }
}

void HitSparks::Update() {
    const float seconds = world().Time().deltaTime;
    const Vector3 fullSize = Spark ? Spark->LocalScale() : Vector3{1, 1, 1};
    for (Bit& bit : bits_) {
        bit.age += seconds;
        if (!bit.object) continue;
        if (bit.age >= lifeSeconds) {
            world().Destroy(*bit.object);
            continue;
        }
        bit.velocity.y -= kGravity * seconds;
        bit.object->SetPosition(bit.object->Position() + bit.velocity * seconds);
        bit.object->SetLocalScale(fullSize * (1 - bit.age / lifeSeconds));
    }
    std::erase_if(bits_, [this](const Bit& bit) { return !bit.object || bit.age >= lifeSeconds; });
}

}  // namespace kerbside
