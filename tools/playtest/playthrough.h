#pragma once

#include <functional>
#include <optional>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "playtest/stage_file.h"

class Watcher;

/// Something went wrong with a run itself, rather than with its outcome.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on an engine of its own, played by presses at screen points.
class Playthrough {
public:
    struct Options {
        EngineOptions engine;
        /// The hint has been bought.
        bool hint = false;
        /// Prints taps, contacts, deaths and changes of state.
        bool trace = false;
    };

    /// Starts at that stage's position or, with no stage, at the saved one.
    Playthrough(const Options& options, const StageFile* stage);
    ~Playthrough();

    void RunFrame();
    void RunSeconds(float seconds);
    /// Runs until a stage that has not been played yet is in place, and a moment longer for the interface to settle.
    void AwaitStage();
    /// The start tap, and the press on the tutorial if there is one.
    void BeginPlay();
    /// Queues a press and its release. `what` is for the trace.
    void Press(Vec2 point, std::string_view what = {});
    /// Presses a button that calls this method, if one can be pressed now.
    bool PressButton(std::string_view method);
    /// Retries from wherever the attempt stands, and waits for the stage. False once it is won, which has no retry.
    /// With a seed, the game's numbers are drawn from it from the press on, so that the attempt does not hang on the
    /// one before.
    bool Retry(std::optional<uint64_t> seed = {});
    /// Goes through the result screens until the next stage loads.
    void PassResultScreens();

    /// Whether the play scene has been replaced since `AwaitStage`.
    bool Reloaded() const;
    /// Real seconds since play began.
    float Seconds() const;
    Outcome Result() const;
    int ShotsSpent() const;
    /// When the first character died.
    std::optional<float> DeathSeconds() const;
    const std::vector<std::string>& Errors() const { return _errors; }
    /// The processor time of each frame since play began.
    const std::vector<float>& FrameMilliseconds() const { return _frameMilliseconds; }
    /// The processor time from the latest press of a retry button until its stage was in place.
    float RetryMilliseconds() const { return _retryMilliseconds; }
    Engine& GetEngine() { return _engine; }

    std::function<void()> afterFrame;

private:
    void RunUntil(const std::function<bool()>& condition, std::string_view what);

    std::vector<std::string> _errors;
    Engine _engine;
    Ref<Watcher> _watcher;
    Ref<Component> _manager;
    std::vector<float> _frameMilliseconds;
    float _retryMilliseconds = 0;
};

/// Makes the game that is about to boot start at that stage, with or without its hint bought.
void SelectStage(const StageFile& stage, bool hint);

/// The resident memory of this process.
float ResidentMegabytes();
