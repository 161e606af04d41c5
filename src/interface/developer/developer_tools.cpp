/*
 * Lends one play position to a template that has none. `PlayTrial` provides a resource at the
 * address of that position's own template, whose text names the other template to use, and then
 * moves the saved position there. `EndTrial` works out the same address and withdraws the
 * resource, so a trial lasts until that call.
 */
#include "interface/developer/developer_tools.h"

#include <algorithm>
#include <charconv>

#include "core/common_define.h"
#include "engine/assets/resources.h"

namespace DeveloperTools {

namespace {

bool offered = false;

std::string TrialAddressPath() {
    return TemplatePath(CommonDefine::GetStageIndexByOrder(kTrialPosition));
}

/// The number of "stages/Stage_43", or 0 for a name of another shape.
int NumberOf(std::string_view path) {
    constexpr std::string_view kPrefix = "stages/Stage_";
    int number = 0;
    if (!path.starts_with(kPrefix)) return 0;
    // "stages/Stage_43" gives 43. "stages/Stage_43b" leaves the "b" unread and gives 0, and digits
    // too large for an int leave `number` at 0.
    return std::from_chars(path.begin() + kPrefix.size(), path.end(), number).ptr == path.end() ? number : 0;
}

}  // namespace

std::string TemplatePath(int stage) {
    return "stages/" + CommonDefine::StageAddress(stage);
}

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
