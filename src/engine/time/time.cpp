/*
 * Advances the game's clocks by 1/60 second a frame times the scale, and hands that time to
 * physics in equal steps, carrying the rest into later frames.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/system.h"
#include "engine/time/clock.h"

namespace {

// Together these bound the steps in a frame.
constexpr float kMaxScale = 100;
constexpr float kShortestStep = 0.001f;

/// Keeps a step that is due exactly now from slipping a frame through rounding.
constexpr double kStepTolerance = 1e-6;

}  // namespace

void Clock::BeginFrame() {
    ++frame;
    delta = double{scale} / Time::kFramesPerSecond;
    now += delta;
    unstepped += delta;
}

bool Clock::TakeStep() {
    // From a fresh start with a step of 0.02 at scale 1, the first frame holds 0.0167 and takes no
    // step; the next five take one each, the last with just 0.02 due. inStep stays true until an
    // answer is false, and Delta depends on it.
    inStep = unstepped >= step - kStepTolerance;
    if (inStep) unstepped -= step;
    return inStep;
}

float Time::Delta() {
    const Clock& clock = PerRun<Clock>();
    return clock.inStep ? clock.step : static_cast<float>(clock.delta);
}

double Time::Now() {
    return PerRun<Clock>().now;
}

double Time::RealNow() {
    return static_cast<double>(FrameCount()) / kFramesPerSecond;
}

uint64_t Time::FrameCount() {
    return PerRun<Clock>().frame;
}

float Time::Scale() {
    return PerRun<Clock>().scale;
}

void Time::SetScale(float scale) {
    PerRun<Clock>().scale = std::clamp(scale, 0.0f, kMaxScale);
}

float Time::PhysicsStep() {
    return PerRun<Clock>().step;
}

void Time::SetPhysicsStep(float seconds) {
    // Kept above zero so that TakeStep runs out and StepFraction can divide.
    PerRun<Clock>().step = std::max(seconds, kShortestStep);
}

float Time::StepFraction() {
    const Clock& clock = PerRun<Clock>();
    return std::clamp(static_cast<float>(clock.unstepped / clock.step), 0.0f, 1.0f);
}
