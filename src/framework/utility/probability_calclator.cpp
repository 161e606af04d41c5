#include "framework/utility/probability_calclator.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

/// Any more would not fit the range of the draw.
constexpr size_t kMostDecimals = 7;

}  // namespace

bool ProbabilityCalclator::DetectFromPercent(float percent) {
    const std::string text = fmt::format("{:.7g}", percent);
    const size_t point = text.find('.');
    const size_t decimals = point == std::string::npos ? 0 : std::min(text.size() - point - 1, kMostDecimals);
    int scale = 1;
    for (size_t place = 0; place < decimals; ++place) scale *= 10;
    return Random::Range(0, scale * 100) < static_cast<double>(std::trunc(percent * static_cast<float>(scale)));
}

std::optional<size_t> ProbabilityCalclator::DetermineIndex(const std::vector<float>& weights) {
    float sum = 0;
    for (const float weight : weights) sum += std::max(weight, 0.0f);

    // A draw at the very top of the range runs off the end, and belongs to the last entry that has weight.
    std::optional<size_t> chosen;
    float rest = Random::Range(0.0f, sum);
    for (size_t index = 0; index < weights.size() && rest >= 0; ++index) {
        if (weights[index] <= 0) continue;
        chosen = index;
        rest -= weights[index];
    }
    if (!chosen) Log::Error("抽選ができませんでした");
    return chosen;
}
