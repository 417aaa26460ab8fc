/*
 * Gathers the class descriptions of both ad components, each built on first use.
 */
#include "AdsClasses.h"

#include "GDPRScript.h"
#include "GoogleAdMobController.h"

namespace kerbside {

std::vector<const ClassInfo*> AdsClasses() {
    return {&GoogleAdMobController::StaticClass(), &GDPRScript::StaticClass()};
}

}  // namespace kerbside
