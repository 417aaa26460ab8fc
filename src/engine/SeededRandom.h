// The game's random draws from a seeded generator. A script can line up the next values.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "platform/DebugLog.h"
#include "platform/RandomSource.h"

namespace kerbside {

class SeededRandom : public RandomSource {
  public:
    SeededRandom(std::uint32_t seed, DebugLog& log) : generator_(seed), log_(log) {}

    int Range(int minInclusive, int maxExclusive) override;
    void QueueNext(int value) { scripted_.push_back(value); }
    // Draws from here on as from a generator just made with `seed`.
    void Reseed(std::uint32_t seed) { generator_.seed(seed); }

  private:
    std::mt19937 generator_;
    std::deque<int> scripted_;
    DebugLog& log_;
};

}  // namespace kerbside
