#pragma once

// The tool's commands. Each prints its results and returns whether all went as expected.

#include "playtest/playthrough.h"

struct RunRequest {
    int stage = 0;
    std::string route;
    std::string tapFile;
    bool sloppy = false;
    bool monkey = false;
    bool window = false;
    float seconds = 60;
    std::string framesFolder;
    /// One picture with the frames side by side.
    std::string stripFile;
    float frameEvery = 0.5f;
    Playthrough::Options options;
};

/// Reads templates' notes, under an engine that lasts only for the call.
std::vector<int> AllStageNumbers();
StageFile LoadStage(int number);

bool ListStages();
bool RunStage(const RunRequest& request);
/// The stages of these numbers, or else the file, or else all.
bool CheckStages(std::vector<int> numbers, const std::string& file, int seeds, int jobs);
bool PlayCampaign(int lastPosition, const Playthrough::Options& options);
bool DrawSheet(int firstPosition, int lastPosition, const std::string& file, const Playthrough::Options& options);
bool MeasureSpeed();
bool Endure(int retries, float monkeySeconds, const Playthrough::Options& options);
