#pragma once

#include <functional>
#include <string>

#include "playtest/playthrough.h"

/// Plays on in a copy of this process and returns the copy's answer, while the game here stays where it was. That
/// costs much less than a new playthrough, which loads the stage and plays up to this moment again, so one game can
/// try many ways of going on. The errors that the copy logs are logged here too; a copy that fails or crashes throws a
/// `PlaytestFailure` here. The answer may hold any character but the null one.
std::string PlayInCopy(Playthrough& game, const std::function<std::string(Playthrough&)>& play);
