#pragma once

#include <iterator>
#include <optional>
#include <vector>

/// Draws from the game's random numbers.
namespace ProbabilityCalclator {

/// True with a chance of so many per cent, to as many decimals as the number has.
bool DetectFromPercent(float percent);
inline bool DetectFromPercent(int percent) {
    return DetectFromPercent(static_cast<float>(percent));
}

/// An index, with a chance in proportion to its weight. When nothing has any weight, logs an error and gives none.
std::optional<size_t> DetermineIndex(const std::vector<float>& weights);

/// The same for a map from keys to weights.
template <class Map>
std::optional<typename Map::key_type> DetermineFromDict(const Map& table) {
    std::vector<float> weights;
    for (const auto& entry : table) weights.push_back(static_cast<float>(entry.second));
    const std::optional<size_t> index = DetermineIndex(weights);
    if (!index) return std::nullopt;
    return std::next(table.begin(), *index)->first;
}

}  // namespace ProbabilityCalclator
