// Rates a level's drive when the bus parks at the drop-off stop, into the stars of LevelStars:
// the time since the level started against the level's par time, the health the bus kept, the
// park (parallel to the bay, inside it and at rest), and the ride the passengers had from their
// boarding on (DriveConduct's counts). It sits beside the level manager; the bus's
// contact handling asks it to rate on the first press of the drop-off stop's park button.
#pragma once

#include <vector>

#include "DriveConduct.h"
#include "TrafficLight.h"
#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"
#include "platform/Ref.h"

namespace kerbside {

class GameObject;

class DriveRating : public Described<DriveRating, Behaviour> {
  public:
    static const ClassInfo& StaticClass();
    static inline Ref<DriveRating> Instance;

    void Awake() override;
    void Update() override;
    // Rates the drive once; later calls change nothing.
    void Rate(int healthLeft);

    // Entry i: seconds a good drive of level i + 1 takes, boarding included.
    std::vector<float> parSeconds;
    // The drop-off bay, along and across the stop object's own axes, centred on it.
    float bayLength = 20;
    float bayWidth = 7;
    // The city's kerbs (see KerbGrid) and its traffic lights, for the ride's counts; with no kerbs
    // given (a spacing of 0) no kerb is struck.
    float blockSpacing = 0;
    float kerbSquare = 0;
    int blocksPerSide = 0;
    std::vector<Ref<TrafficLight>> lights;

  private:
    int TimeStars(int level) const;
    static int HealthStars(int healthLeft);
    int ParkingStars(const GameObject& bus, const GameObject& stop) const;
    bool InsideBay(const GameObject& bus, const GameObject& stop) const;
    static int DrivingStars(const DriveCounts& counts);
    void WatchTheRide();

    float elapsed_ = 0;
    bool rated_ = false;
    DriveConduct conduct_;
};

}  // namespace kerbside
