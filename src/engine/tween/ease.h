#pragma once

/// The standard easing curves. `In` starts slowly, `Out` ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far along the way `ease` is when `share` of the time has passed: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float share);
