/*
 * Collects the class descriptions of the menu components as addresses, not copies, so what each
 * StaticClass returns must outlive the list.
 */
#include "MenuClasses.h"

#include "BusSelection.h"
#include "CarSelectionHandler.h"
#include "LevelSelection.h"
#include "LevelStarsBoard.h"
#include "Menu.h"
#include "SceneLink.h"
#include "VehicleStage.h"

namespace kerbside {

std::vector<const ClassInfo*> MenuClasses() {
    return {&Menu::StaticClass(),         &LevelSelection::StaticClass(),
            &BusSelection::StaticClass(), &CarSelectionHandler::StaticClass(),
            &SceneLink::StaticClass(),    &LevelStarsBoard::StaticClass(),
            &VehicleStage::StaticClass()};
}

}  // namespace kerbside
