#pragma once

#include <cstdint>

#include "engine/base/math.h"

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` if there is no such number.
    int Range(int min, int max);
    Vec3 InsideSphere();

private:
    uint64_t _state;
};

/// The game's random numbers.
class Random {
public:
    static void Seed(uint64_t seed);
    static float Range(float min, float max);
    static int Range(int min, int max);
    static Vec3 InsideSphere();
    /// A new stream that follows from the seed but draws nothing from the game's numbers: for effects.
    static RandomStream Branch();
};
