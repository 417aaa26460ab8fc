#include "SessionAside.h"

#include <string>
#include <utility>

#include "ads/GoogleAdMobController.h"
#include "engine/Runtime.h"
#include "level/DriveRating.h"
#include "level/LevelManager.h"
#include "level/ParkingCheck.h"
#include "level/WalktoBus.h"
#include "level/WalktoBus1.h"
#include "menus/CarSelectionHandler.h"
#include "menus/LevelSelection.h"
#include "progress/Loading.h"
#include "progress/Progress.h"
#include "results/LevelCompleteNew.h"

namespace kerbside {

struct SessionAside::Kept {
    // A process-wide place and the value it held when put aside, given back when this goes: each place
    // is named once, so one cannot be put aside and then forgotten on the way back.
    template <typename T>
    class Held {
      public:
        explicit Held(T& place) : place_(place), value_(place) {}
        ~Held() { place_ = std::move(value_); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

      private:
        T& place_;
        T value_;
    };

    class HeldWorld {
      public:
        HeldWorld() : runtime_(World::HasCurrent() ? dynamic_cast<Runtime*>(&World::Current()) : nullptr) {}
        ~HeldWorld() {
            if (runtime_) runtime_->MakeCurrent();
        }
        HeldWorld(const HeldWorld&) = delete;
        HeldWorld& operator=(const HeldWorld&) = delete;

      private:
        Runtime* runtime_;
    };

    Held<Progress::Run> run{Progress::run};
    Held<std::string> levelName{Loading::Levelname};
    Held<int> carIndex{CarSelectionHandler::carIndex};
    Held<Ref<WalktoBus>> walkToBus{WalktoBus::Instance};
    Held<Ref<WalktoBus1>> walkToBus1{WalktoBus1::Instance};
    Held<Ref<LevelManager>> levelManager{LevelManager::Instance};
    Held<Ref<DriveRating>> driveRating{DriveRating::Instance};
    Held<Ref<ParkingCheck>> parkingCheck{ParkingCheck::Instance};
    Held<Ref<LevelSelection>> levelSelection{LevelSelection::Instance};
    Held<Ref<CarSelectionHandler>> carSelection{CarSelectionHandler::Instance};
    Held<Ref<LevelCompleteNew>> levelComplete{LevelCompleteNew::instance};
    Held<Ref<GoogleAdMobController>> adController{GoogleAdMobController::instance};
    HeldWorld world;  // last, so that it is given back first
};

SessionAside::SessionAside() : kept_(std::make_unique<Kept>()) {}

SessionAside::~SessionAside() = default;

}  // namespace kerbside
