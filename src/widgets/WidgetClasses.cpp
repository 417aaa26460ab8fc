/*
 * Gathers the widgets' class descriptions into one list.
 */
#include "WidgetClasses.h"

#include "ControlModeChoice.h"
#include "ProgressReset.h"
#include "QuitGame.h"
#include "ReplayBar.h"
#include "SceneSwitch.h"
#include "StoredSettingChoice.h"
#include "StoredSettingSlider.h"
#include "UnavailableLook.h"

namespace kerbside {

// Each description is built on the first call to its `StaticClass` and lives in a function-local
// static, so the pointers stay valid until program exit.
std::vector<const ClassInfo*> WidgetClasses() {
    return {&StoredSettingSlider::StaticClass(), &StoredSettingChoice::StaticClass(),
            &ProgressReset::StaticClass(),       &SceneSwitch::StaticClass(),
            &ControlModeChoice::StaticClass(),   &QuitGame::StaticClass(),
            &UnavailableLook::StaticClass(),     &ReplayBar::StaticClass()};
}

}  // namespace kerbside
