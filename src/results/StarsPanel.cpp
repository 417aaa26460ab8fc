#include "StarsPanel.h"

#include <algorithm>
#include <string>

#include "frame/LevelStars.h"
#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

namespace {
std::string OutOfThree(const char* what, int stars) {
    return std::string(what) + " " + std::to_string(stars) + "/3";
}
}  // namespace

const ClassInfo& StarsPanel::StaticClass() {
    static const ClassInfo info = DescribeClass<StarsPanel>("StarsPanel", [](ClassBuilder<StarsPanel>& c) {
        c.Field("Stars", &StarsPanel::Stars)
            .Field("Parts", &StarsPanel::Parts)
            .Field("Best", &StarsPanel::Best)
            .Field("lit", &StarsPanel::lit)
            .Field("unlit", &StarsPanel::unlit);
    });
    return info;
}

// The best is the stored one or this drive's, whichever is more: the screen's own start may store
// this drive's stars before or after this runs.
void StarsPanel::Start() {
    const int level = world().Store().GetInt("CurrentLevel");
    const bool rated = LevelStars::Rated(level);
    const int stars = rated ? LevelStars::stars : 0;
    for (std::size_t i = 0; i < Stars.size(); ++i)
        Stars[i]->color = static_cast<int>(i) < stars ? lit : unlit;
    Parts->text = rated ? OutOfThree("TIME", LevelStars::timeStars) + "     " +
                              OutOfThree("HEALTH", LevelStars::healthStars) + "     " +
                              OutOfThree("PARKING", LevelStars::parkingStars)
                        : "";
    const int best = std::max(stars, LevelStars::Best(level));
    Best->text = best > 0 ? "BEST " + std::to_string(best) + "/3" : "";
}

}  // namespace kerbside
