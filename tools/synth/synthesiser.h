#pragma once

#include <vector>

#include "recipe.h"

constexpr int SAMPLE_RATE = 44100;

/// Plays a recipe into one channel of samples. The same recipe always gives the same samples.
std::vector<double> Synthesise(const Recipe& recipe);
