/*
 * Keeps the fixed traits of every sound in a table indexed by the enum's value, with a
 * compile-time check that each row sits at its own sound's index.
 */
#include "SoundCatalogue.h"

#include <array>

namespace kerbside {

namespace {

using enum SoundGroup;

// The sound is there for the order check alone; a lookup reads just the traits.
struct Entry {
    SoundId sound;
    SoundTraits traits;
};

// Loops last a whole number of their own cycles so that they join without a click.
constexpr std::array<Entry, kSoundCount> kTraits{{
    {SoundId::EngineIdle, {1.0f, true, Effects}},
    {SoundId::EngineLoad, {1.0f, true, Effects}},
    {SoundId::EngineHigh, {1.0f, true, Effects}},
    {SoundId::AirBrake, {1.2f, false, Effects}},
    {SoundId::ParkingBrake, {0.5f, false, Effects}},
    {SoundId::ReverseBeep, {1.0f, true, Effects}},
    {SoundId::TyreSqueal, {1.0f, true, Effects}},
    {SoundId::DoorHiss, {1.2f, false, Effects}},
    {SoundId::DoorChime, {1.0f, false, Effects}},
    {SoundId::Footsteps, {1.0f, true, Effects}},
    {SoundId::Thud, {0.5f, false, Effects}},
    {SoundId::Crunch, {0.8f, false, Effects}},
    {SoundId::Horn, {1.0f, true, Effects}},
    {SoundId::TrafficEngine, {1.0f, true, Effects}},
    {SoundId::CityAmbience, {4.0f, true, Effects, false}},
    {SoundId::Click, {0.06f, false, Screen, false}},
    {SoundId::TallyTick, {0.05f, false, Screen, false}},
    {SoundId::TallyChime, {1.2f, false, Screen, false}},
    {SoundId::Fanfare, {2.0f, false, Screen, false}},
    {SoundId::FailSting, {1.6f, false, Screen, false}},
    {SoundId::WarningTick, {0.12f, false, Screen, false}},
    {SoundId::MenuMusic, {40.0f, true, Music, false}},
}};

constexpr bool InEnumOrder() {
    // If the first two rows were swapped, index 0 would hold EngineLoad, whose value is 1, and the
    // build would stop.
    for (std::size_t i = 0; i < kTraits.size(); ++i)
        if (static_cast<std::size_t>(kTraits[i].sound) != i) return false;
    return true;
}
static_assert(InEnumOrder(), "one entry per sound, in the order of SoundId");

}  // namespace

// AirBrake has the value 3, so it reads the fourth row, 1.2 seconds. The index is not
// range-checked: pass only real enumerators. The reference stays valid for the whole run.
const SoundTraits& TraitsOf(SoundId sound) { return kTraits[static_cast<std::size_t>(sound)].traits; }

}  // namespace kerbside
