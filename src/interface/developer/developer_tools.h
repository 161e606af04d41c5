#pragma once

#include <string>
#include <vector>

/// What the developers' tools share: whether the play screen offers its developer panel, and how a template that
/// no play position places is played.
namespace DeveloperTools {

/// The panel's toggle is hidden in the player's game; the game's `--developer` option offers it.
void Offer(bool offered);
bool Offered();

/// A template outside the play order is played here: past every tutorial, and with no prize room after it.
inline constexpr int kTrialPosition = 200;

/// Where the template of that stage number is found, such as "stages/Stage_43".
std::string TemplatePath(int stage);

/// The stage numbers of the templates that no play position places, in rising order.
std::vector<int> StagesOutsideTheOrder();

/// Makes the trial position play the template at this resource path (such as "stages/Stage_43") and moves the
/// saved position there. The position plays its own template again after `EndTrial`.
void PlayTrial(const std::string& templatePath);
void EndTrial();

}  // namespace DeveloperTools
