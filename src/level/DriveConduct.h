// How the bus was driven with its passengers aboard, as a bus driver is judged: harsh braking and
// harsh acceleration (what throws standing passengers), kerb strikes (a wheel mounting a kerb) and
// red lights run. The drive rating feeds it every frame from the boarding to the last park.
//
// Thresholds: a city bus brakes at up to about 1.5 m/s² in normal service and standing passengers
// start to lose their footing beyond about 2.5 m/s², so braking harder than 3 m/s² (0.3 g, the line
// fleet telematics draw for buses) is harsh; pulling away is gentler by nature, so 2 m/s² is
// already harsh there (the city bus at full throttle pulls at about 1.95, the coach at 2.3). Braking
// counts only above 11 km/h. The acceleration is smoothed over about 0.2 s, so the bump of a kerb or
// a gear change is not a harsh move, and one harsh move counts once until it eases. A kerb strike is
// a wheel whose middle goes 0.15 m or more over a kerb's edge.
#pragma once

#include <vector>

#include "TrafficLight.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace kerbside {

class GameObject;

struct KerbGrid {
    float blockSpacing;  // metres between the centres of neighbouring blocks, from the origin
    float kerbSquare;    // side of a block's raised pavement, centred in its cell
    int blocksPerSide;
};

struct DriveCounts {
    int harshBrakings = 0;
    int harshAccelerations = 0;
    int kerbStrikes = 0;
    int redLightsRun = 0;
    int Total() const { return harshBrakings + harshAccelerations + kerbStrikes + redLightsRun; }
};

class DriveConduct {
  public:
    static constexpr float kHarshBraking = 3.0f;       // m/s²
    static constexpr float kHarshAcceleration = 2.0f;  // m/s²

    // One frame of the drive. A frozen bus (kinematic) is not watched, and it starts afresh after.
    void Watch(const GameObject& bus, float deltaTime, const KerbGrid& kerbs,
               const std::vector<Ref<TrafficLight>>& lights);
    const DriveCounts& Counts() const { return counts_; }

  private:
    void WatchSpeed(const GameObject& bus, float deltaTime);
    void WatchKerbs(const GameObject& bus, const KerbGrid& kerbs);
    void WatchLights(Vector3 position, const std::vector<Ref<TrafficLight>>& lights);
    static bool OnKerb(Vector3 point, const KerbGrid& kerbs);

    DriveCounts counts_;
    bool watching_ = false;  // false until a first frame gives the speed and place to compare with
    float lastSpeed_ = 0;
    float smoothed_ = 0;
    bool braking_ = false;
    bool accelerating_ = false;
    bool onKerb_ = false;
    Vector3 lastPosition_;
};

}  // namespace kerbside
