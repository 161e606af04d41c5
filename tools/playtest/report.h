#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

/// Prints one result line. A single write keeps the lines of parallel workers apart.
inline void Report(const Json& result) {
    std::fputs((result.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n').c_str(), stdout);
    std::fflush(stdout);
}

inline double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// The median, the 99th percentile and the largest of some measurements.
inline Json Spread(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto at = [&](size_t percent) {
        return samples.empty() ? 0 : Rounded(samples[(samples.size() - 1) * percent / 100]);
    };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}
