// The game's integer draws. Seeded by the engine; the scenario console can script the next draws.
#pragma once

namespace kerbside {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace kerbside
