/*
 * Shapes a tween's progress: each curve runs from 0 at the start to 1 at the end, but Spring and
 * EaseInOutBack leave that range on the way.
 */
#include "Tween.h"

#include <cmath>
#include <numbers>

namespace kerbside {

float Evaluate(Ease ease, float p) {
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::Spring: {
            float q = 1 - p;
            return (std::sin(std::numbers::pi_v<float> * p * (0.2f + 2.5f * p * p * p)) * std::pow(q, 2.2f) +
                    p) *
                   (1 + 1.2f * q);
        }
        case Ease::EaseInOutBack: {
            constexpr float s = 1.70158f * 1.525f;
            float t = p * 2;
            // At p = 0.25, t is 0.5 and the result about -0.1: the motion first backs away.
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
    }
    return p;
}

}  // namespace kerbside
