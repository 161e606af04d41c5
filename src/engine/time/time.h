#pragma once

#include <cstdint>

/// The game's clocks. None of them reads the wall clock: real time is frames / 60.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    /// Real seconds in a frame.
    static constexpr float kFrame = 1.0f / kFramesPerSecond;

    /// Game seconds in this frame, or inside a physics step the length of the step.
    static float Delta();
    /// Game seconds since the start.
    static double Now();
    static double RealNow();
    static uint64_t FrameCount();

    static float Scale();
    /// Takes effect with the next frame. 0 stops game time.
    static void SetScale(float scale);

    /// Game seconds in a physics step: 0.02 unless set.
    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
    /// How much of the next physics step has passed, from 0 to 1: what drawing interpolates by.
    static float StepFraction();
};
