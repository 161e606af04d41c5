#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // goes a tenth of the way too far
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// Four arcs, each half as long and a quarter as high as the next; the last one ends at its top.
float Bounce(float t) {
    constexpr float kWhole = 2.75f;
    const float fromEnd = (1 - t) * kWhole;
    float top = 0;
    float halfWidth = 1;
    while (fromEnd > top + halfWidth && halfWidth > 0.125f) {
        top += 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (fromEnd - top) * (fromEnd - top);
}

/// The `In` form of each family, in the order of `Ease`.
constexpr std::array kFamilies = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};

enum class Form { In, Out, InOut };
constexpr int kForms = 3;

}  // namespace

float Evaluate(Ease ease, float share) {
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    if (ease == Ease::Linear) return share;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = kFamilies.at(index / kForms);
    const auto form = static_cast<Form>(index % kForms);
    if (form == Form::In) return easeIn(share);
    if (form == Form::Out) return 1 - easeIn(1 - share);
    return share < 0.5f ? easeIn(2 * share) / 2 : 1 - easeIn(2 - 2 * share) / 2;
}
