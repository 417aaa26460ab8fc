#include "DriveRating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LevelManager.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "progress/LevelStars.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

constexpr float kParallelDegrees = 10;   // from the bay's line, either way round
constexpr float kAtRestSpeed = 0.3f;     // m/s, about 1 km/h
constexpr float kBayTolerance = 0.5f;    // metres a corner may stand over the bay's paint
constexpr float kSlowShareOfPar = 1.6f;  // up to this many par times earns two stars
constexpr int kHealthForTwoStars = 60;
// One slip (a hard stop, a kerb clipped) is forgiven; a few make a fair ride; more a rough one.
constexpr int kSlipsForThreeStars = 1;
constexpr int kSlipsForTwoStars = 3;

float FlatAngleDegrees(Vector3 a, Vector3 b) {
    a.y = 0;
    b.y = 0;
    const float lengths = a.Length() * b.Length();
    if (lengths <= 0) return 90;
    const float cosine = std::clamp(std::fabs(Vector3::Dot(a, b)) / lengths, 0.0f, 1.0f);
    return std::acos(cosine) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

const ClassInfo& DriveRating::StaticClass() {
    static const ClassInfo info = DescribeClass<DriveRating>("DriveRating", [](ClassBuilder<DriveRating>& c) {
        c.StaticField("Instance", &DriveRating::Instance)
            .Field("parSeconds", &DriveRating::parSeconds)
            .Field("bayLength", &DriveRating::bayLength)
            .Field("bayWidth", &DriveRating::bayWidth)
            .Field("blockSpacing", &DriveRating::blockSpacing)
            .Field("kerbSquare", &DriveRating::kerbSquare)
            .Field("blocksPerSide", &DriveRating::blocksPerSide)
            .Field("lights", &DriveRating::lights)
            .Field("elapsed", &DriveRating::elapsed_);
    });
    return info;
}

void DriveRating::Awake() { Instance = this; }

// Scaled time: a paused level's clock stands still here as the countdown's does.
void DriveRating::Update() {
    if (rated_) return;
    elapsed_ += world().Time().deltaTime;
    WatchTheRide();
}

// The passengers are aboard once the drop-off stop is shown, until the drive is rated there.
void DriveRating::WatchTheRide() {
    const LevelManager* manager = LevelManager::Instance.Get();
    if (!manager) return;
    const Ref<GameObject> bus = manager->PlayerBus();
    if (!bus || !manager->DropOffStop().ActiveSelf()) return;
    conduct_.Watch(*bus, world().Time().deltaTime, {blockSpacing, kerbSquare, blocksPerSide}, lights);
}

void DriveRating::Rate(int healthLeft) {
    if (rated_) return;
    rated_ = true;
    const int level = Progress::Of(world()).CurrentLevel();
    LevelManager& manager = *LevelManager::Instance;
    Progress::Rating& rating = Progress::run.lastRating;
    rating.level = level;
    rating.time = TimeStars(level);
    rating.health = HealthStars(healthLeft);
    rating.parking = ParkingStars(*manager.PlayerBus(), manager.DropOffStop());
    const DriveCounts& counts = conduct_.Counts();
    rating.harshBrakings = counts.harshBrakings;
    rating.harshAccelerations = counts.harshAccelerations;
    rating.kerbStrikes = counts.kerbStrikes;
    rating.redLightsRun = counts.redLightsRun;
    rating.driving = DrivingStars(counts);
    rating.stars = LevelStars::Of(rating.time, rating.health, rating.parking, rating.driving);
}

int DriveRating::DrivingStars(const DriveCounts& counts) {
    if (counts.Total() <= kSlipsForThreeStars) return 3;
    return counts.Total() <= kSlipsForTwoStars ? 2 : 1;
}

int DriveRating::TimeStars(int level) const {
    const std::size_t index = static_cast<std::size_t>(std::max(level - 1, 0));
    if (index >= parSeconds.size()) return LevelStars::kMost;
    const float par = parSeconds[index];
    if (elapsed_ <= par) return 3;
    return elapsed_ <= par * kSlowShareOfPar ? 2 : 1;
}

int DriveRating::HealthStars(int healthLeft) {
    if (healthLeft >= 100) return 3;
    return healthLeft >= kHealthForTwoStars ? 2 : 1;
}

// One star for stopping at all, one for lining up with the bay, one for standing still inside it.
int DriveRating::ParkingStars(const GameObject& bus, const GameObject& stop) const {
    const bool parallel = FlatAngleDegrees(bus.Forward(), stop.Forward()) <= kParallelDegrees;
    const Rigidbody* body = bus.GetComponent<Rigidbody>();
    const bool atRest = !body || body->velocity.Length() < kAtRestSpeed;
    return 1 + (parallel ? 1 : 0) + (parallel && atRest && InsideBay(bus, stop) ? 1 : 0);
}

// The bus's footprint is its "Body" child's scale, centred on the bus; every corner must lie in the bay.
bool DriveRating::InsideBay(const GameObject& bus, const GameObject& stop) const {
    const GameObject* body = bus.FindChild("Body");
    const Vector3 size = body ? body->LocalScale() : Vector3{2.5f, 3, 12};
    const Quaternion toStop = stop.Rotation().Inverse();
    for (float along : {-0.5f, 0.5f})
        for (float across : {-0.5f, 0.5f}) {
            const Vector3 corner =
                bus.Position() + bus.Forward() * (along * size.z) + bus.Right() * (across * size.x);
            const Vector3 local = toStop * (corner - stop.Position());
            if (std::fabs(local.z) > bayLength / 2 + kBayTolerance ||
                std::fabs(local.x) > bayWidth / 2 + kBayTolerance)
                return false;
        }
    return true;
}

}  // namespace kerbside
