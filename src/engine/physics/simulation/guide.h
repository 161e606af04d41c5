#pragma once

#include <cstdint>

#include "engine/physics/simulation/proximity.h"

/// Where one step lies in time.
struct Pace {
    float seconds = 0;
    /// The step's share of the game time that the scene has lived through and the simulation has not.
    float share = 1;
    uint64_t frame = 0;
};

/// Leads something that the scene moves through the steps. Frames and steps differ in length, so a step sees now one
/// frame's motion and now two; following that as it comes would shake off whatever rides on it. The guide covers only
/// the step's share of the way, which turns an even motion by frames into an even motion by steps.
class Guide {
public:
    void JumpTo(const btTransform& pose);
    void HeadFor(const btTransform& pose, uint64_t frame);
    Travel Advance(const Pace& pace);

private:
    btTransform _at = btTransform::getIdentity();
    btTransform _goal = btTransform::getIdentity();
    uint64_t _frameOfGoal = 0;
    bool _arrived = true;
};
