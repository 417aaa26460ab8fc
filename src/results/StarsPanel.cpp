/*
 * Fills the star images and the rating texts once, as the screen starts. The figures come from two
 * places: the last drive's rating, held in the shared run state, and the best stars kept for the
 * current level. Nothing is written back.
 */
#include "StarsPanel.h"

#include <algorithm>
#include <string>

#include "platform/ClassBuilder.h"
#include "platform/World.h"
#include "progress/LevelStars.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

// Built by appending: GCC 12's optimiser warns falsely about chains of string additions.
void AppendOutOfThree(std::string& text, const char* what, int stars) {
    // The gap goes before each item except the first, so the line has no stray spaces at its ends:
    // "TIME 3/3", then five spaces, then "HEALTH 2/3".
    if (!text.empty()) text.append("     ");
    text.append(what).append(" ").append(std::to_string(stars)).append("/3");
}

void AppendCount(std::string& text, const char* what, int count) {
    if (!text.empty()) text.append("    ");
    text.append(what).append(" ").append(std::to_string(count));
}

// Counts of zero are listed too, so a clean ride still shows all four labels.
std::string RideCounts() {
    std::string text;
    AppendCount(text, "HARSH BRAKING", Progress::run.lastRating.harshBrakings);
    AppendCount(text, "HARSH STARTS", Progress::run.lastRating.harshAccelerations);
    AppendCount(text, "KERB STRIKES", Progress::run.lastRating.kerbStrikes);
    AppendCount(text, "RED LIGHTS", Progress::run.lastRating.redLightsRun);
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
    const int level = Progress::Of(world()).CurrentLevel();
    // Decides whether lastRating may be shown for this level. If not, the drive counts as 0 stars
    // and the Parts and Ride texts are emptied.
    const bool rated = LevelStars::Rated(level);
    const Progress::Rating& rating = Progress::run.lastRating;
    const int stars = rated ? rating.stars : 0;
    // With 2 stars, images 0 and 1 take the lit colour and image 2 the unlit one.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        Stars[i]->color = static_cast<int>(i) < stars ? lit : unlit;
    std::string parts;
    if (rated) {
        AppendOutOfThree(parts, "TIME", rating.time);
        AppendOutOfThree(parts, "HEALTH", rating.health);
        AppendOutOfThree(parts, "PARKING", rating.parking);
        AppendOutOfThree(parts, "DRIVING", rating.driving);
    }
    Parts->text = parts;
    // Ride may be left unset in the scene, hence the check.
    if (UIText* ride = Ride.Get()) ride->text = rated ? RideCounts() : "";
    const int best = std::max(stars, LevelStars::Best(level));
    std::string bestText;
    // A best of 0 leaves the text blank rather than showing "BEST 0/3".
    if (best > 0) AppendOutOfThree(bestText, "BEST", best);
    Best->text = bestText;
}

}  // namespace kerbside
