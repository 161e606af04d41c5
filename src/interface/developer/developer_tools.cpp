#include "interface/developer/developer_tools.h"

#include <algorithm>

#include "core/common_define.h"
#include "engine/assets/resources.h"

namespace DeveloperTools {

namespace {

bool offered = false;

std::string TrialAddressPath() {
    return "stages/" + CommonDefine::StageAddress(CommonDefine::GetStageIndexByOrder(kTrialPosition));
}

/// The number of "stages/Stage_43", or 0 for a name of another shape.
int NumberOf(const std::string& path) {
    const std::string prefix = "stages/Stage_";
    if (!path.starts_with(prefix)) return 0;
    const std::string digits = path.substr(prefix.size());
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return digits.size() > 6 ? 0 : std::stoi(digits);
}

}  // namespace

void Offer(bool shown) {
    offered = shown;
}

bool Offered() {
    return offered;
}

std::vector<int> StagesOutsideTheOrder() {
    const std::vector<int>& order = CommonDefine::GetListStage();
    std::vector<int> numbers;
    for (const std::string& path : Resources::List("stages")) {
        const int number = NumberOf(path);
        if (number > 0 && std::ranges::find(order, number) == order.end()) numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

void PlayTrial(const std::string& templatePath) {
    Resources::Provide(TrialAddressPath(), "use: " + templatePath);
    CommonDefine::SetCurrentStage(kTrialPosition);
}

void EndTrial() {
    Resources::Withdraw(TrialAddressPath());
}

}  // namespace DeveloperTools
