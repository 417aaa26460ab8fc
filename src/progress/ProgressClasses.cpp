/*
 * Collects the progress classes' descriptions by address. The pointers stay valid because each
 * description is a static object, and a new class must be added here to be included.
 */
#include "ProgressClasses.h"

#include "GameEnums.h"
#include "KeepAcrossScenes.h"
#include "LevelStars.h"
#include "Loading.h"
#include "PreLoader.h"
#include "SavingProblemNotice.h"
#include "SoundSwitch.h"

namespace kerbside {

std::vector<const ClassInfo*> ProgressClasses() {
    return {&GameEnums::StaticClass(),  &Loading::StaticClass(),    &KeepAcrossScenes::StaticClass(),
            &PreLoader::StaticClass(),  &LevelStars::StaticClass(), &SavingProblemNotice::StaticClass(),
            &SoundSwitch::StaticClass()};
}

}  // namespace kerbside
