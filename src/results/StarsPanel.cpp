#include "StarsPanel.h"

#include <algorithm>
#include <string>

#include "frame/LevelStars.h"
#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

namespace {

// Built by appending: GCC 12's optimiser warns falsely about chains of string additions.
void AppendOutOfThree(std::string& text, const char* what, int stars) {
    if (!text.empty()) text.append("     ");
    text.append(what).append(" ").append(std::to_string(stars)).append("/3");
}

void AppendCount(std::string& text, const char* what, int count) {
    if (!text.empty()) text.append("    ");
    text.append(what).append(" ").append(std::to_string(count));
}

std::string RideCounts() {
    std::string text;
    AppendCount(text, "HARSH BRAKING", LevelStars::harshBrakings);
    AppendCount(text, "HARSH STARTS", LevelStars::harshAccelerations);
    AppendCount(text, "KERB STRIKES", LevelStars::kerbStrikes);
    AppendCount(text, "RED LIGHTS", LevelStars::redLightsRun);
    return text;
}

}  // namespace

const ClassInfo& StarsPanel::StaticClass() {
    static const ClassInfo info = DescribeClass<StarsPanel>("StarsPanel", [](ClassBuilder<StarsPanel>& c) {
        c.Field("Stars", &StarsPanel::Stars)
            .Field("Parts", &StarsPanel::Parts)
            .Field("Ride", &StarsPanel::Ride)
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
    std::string parts;
    if (rated) {
        AppendOutOfThree(parts, "TIME", LevelStars::timeStars);
        AppendOutOfThree(parts, "HEALTH", LevelStars::healthStars);
        AppendOutOfThree(parts, "PARKING", LevelStars::parkingStars);
        AppendOutOfThree(parts, "DRIVING", LevelStars::drivingStars);
    }
    Parts->text = parts;
    if (UIText* ride = Ride.Get()) ride->text = rated ? RideCounts() : "";
    const int best = std::max(stars, LevelStars::Best(level));
    std::string bestText;
    if (best > 0) AppendOutOfThree(bestText, "BEST", best);
    Best->text = bestText;
}

}  // namespace kerbside
