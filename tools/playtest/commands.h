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
    /// Outlines colliders, trigger zones and tap areas over the frames.
    bool colliders = false;
    Playthrough::Options options;
};

/// One tap of a route moved over a span of moments, and of offsets in pixels, to find when and where it still wins.
struct SweepRequest {
    int stage = 0;
    std::string file;
    std::string route = "win";
    /// Counted from 1.
    size_t tap = 1;
    /// From the tap's own moment.
    std::pair<float, float> seconds{-0.3f, 0.3f};
    float secondsStep = 0.02f;
    /// Rightward and upward.
    std::pair<float, float> dx{0, 0};
    std::pair<float, float> dy{0, 0};
    float pixelStep = 4;
    /// The later taps are made as the hint markers show, rather than at their times.
    bool heedHints = false;
    Playthrough::Options options;
};

/// Reads templates' notes, under an engine that lasts only for the call.
std::vector<int> AllStageNumbers();
StageFile LoadStage(int number);

bool ListStages();
bool RunStage(const RunRequest& request);
bool SweepTap(const SweepRequest& request);
/// The stages of these numbers, or else the file, or else all.
bool CheckStages(std::vector<int> numbers, const std::string& file, int seeds, int jobs);
bool PlayCampaign(int lastPosition, const Playthrough::Options& options);
/// Each stage of the list, in that order; a number with no template is passed over.
bool DrawSheet(const std::vector<int>& numbers, const std::string& file, bool colliders,
               const Playthrough::Options& options);
/// The templates that the play positions from the first to the last, both included, place.
std::vector<int> StagesOfPositions(int firstPosition, int lastPosition);
/// The templates that no play position places.
std::vector<int> StagesOutsideTheOrder();
bool MeasureSpeed();
/// The retries and the seconds of random presses are spread over the stages of these numbers, or else over all.
bool Endure(std::vector<int> numbers, int retries, float monkeySeconds, const Playthrough::Options& options);
/// So many slips, spread over the stages and the kinds of slip, each placed and played for up to `seconds`. Copies
/// of the mutants that crash, hang or log an error with no place go to the folder `keep`, if one is given.
bool MutateStages(int count, uint64_t seed, int jobs, float seconds, const std::string& keep);
