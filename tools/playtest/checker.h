#pragma once

#include "playtest/stage_file.h"

/// A broken rule of docs/stages.md, as "rule 2 (file:line): what is wrong".
using Finding = std::string;

/// Plays a stage in every way that the rules ask for. `seeds` is how many sloppy runs are drawn.
std::vector<Finding> CheckStage(const StageFile& stage, int seeds);

/// Whether the rules of the picture are checked too, as they are unless asked otherwise.
void CheckPictures(bool check);
