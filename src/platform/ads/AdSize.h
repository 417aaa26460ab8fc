// The size of a banner view in density-independent pixels.
#pragma once

namespace kerbside::ads {

struct AdSize {
    int width = 320;
    int height = 50;

    // The network's standard banner, 320 x 50.
    static constexpr AdSize Banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

}  // namespace kerbside::ads
