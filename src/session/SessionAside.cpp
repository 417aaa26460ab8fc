#include "SessionAside.h"

#include <string>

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
    Runtime* runtime = World::HasCurrent() ? dynamic_cast<Runtime*>(&World::Current()) : nullptr;
    Progress::Run run = Progress::run;
    std::string levelName = Loading::Levelname;
    int carIndex = CarSelectionHandler::carIndex;
    Ref<WalktoBus> walkToBus = WalktoBus::Instance;
    Ref<WalktoBus1> walkToBus1 = WalktoBus1::Instance;
    Ref<LevelManager> levelManager = LevelManager::Instance;
    Ref<DriveRating> driveRating = DriveRating::Instance;
    Ref<ParkingCheck> parkingCheck = ParkingCheck::Instance;
    Ref<LevelSelection> levelSelection = LevelSelection::Instance;
    Ref<CarSelectionHandler> carSelection = CarSelectionHandler::Instance;
    Ref<LevelCompleteNew> levelComplete = LevelCompleteNew::instance;
    Ref<GoogleAdMobController> adController = GoogleAdMobController::instance;
};

SessionAside::SessionAside() : kept_(std::make_unique<Kept>()) {}

SessionAside::~SessionAside() {
    if (kept_->runtime) kept_->runtime->MakeCurrent();
    Progress::run = kept_->run;
    Loading::Levelname = kept_->levelName;
    CarSelectionHandler::carIndex = kept_->carIndex;
    WalktoBus::Instance = kept_->walkToBus;
    WalktoBus1::Instance = kept_->walkToBus1;
    LevelManager::Instance = kept_->levelManager;
    DriveRating::Instance = kept_->driveRating;
    ParkingCheck::Instance = kept_->parkingCheck;
    LevelSelection::Instance = kept_->levelSelection;
    CarSelectionHandler::Instance = kept_->carSelection;
    LevelCompleteNew::instance = kept_->levelComplete;
    GoogleAdMobController::instance = kept_->adController;
}

}  // namespace kerbside
