/*
 * Boots the game with a chosen stage and drives it frame by frame through waiting, starting,
 * pressing, retrying and leaving the result screens. A stage has to be awaited before its play is
 * begun, since that is when the new manager is taken hold of and the watcher starts a fresh
 * attempt. The held manager is also how a reload is noticed: the reference is empty until the next
 * stage has been awaited. Clock, outcome and shots are read from the one watcher, which serves
 * every attempt.
 */
#include "playtest/playthrough.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "core/game.h"
#include "core/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/device/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_input.h"
#include "interface/developer/developer_tools.h"
#include "platform/host/desktop_host.h"
#include "playtest/aim.h"
#include "playtest/watcher.h"

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kPatienceSeconds = 60;
/// The presses that lead through the result screens without a video or a purchase.
constexpr std::array kWayOnwards{"ButtonOpenTouched", "ClaimNormalTouched", "NoThanksTouched", "LaterTouched"};

/// The thread's own time, which other work on the machine does not inflate.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void SelectStage(const StageFile& stage, bool hint) {
    // The text is handed over only where it differs from what the resources already hold under
    // that path.
    if (Resources::ReadFile(stage.path + ".yaml") != stage.text) Resources::Provide(stage.path, stage.text);
    if (stage.position) {
        CommonDefine::SetCurrentStage(*stage.position);
    } else {
        DeveloperTools::PlayTrial(stage.path);
    }
    // Comes after the selection, because the hint is set for whichever stage is current by then.
    if (hint) CommonDefine::SetIsShowHintForStage(CommonDefine::CurrentStage(), true);
}

Playthrough::Playthrough(const Options& options, const StageFile* stage) : _engine(options.engine) {
    // Set before the stage is selected and the game boots, so that errors from both are collected.
    // It captures `this`, so the destructor has to take it away.
    Log::SetListener([this](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) _errors.emplace_back(text);
    });
    if (stage) SelectStage(*stage, options.hint);
    _watcher = SceneObject::Create("Playtest")->Add<Watcher>();
    _watcher->tracing = options.trace;
    Game::Boot(std::make_shared<DesktopHost>());
}

Playthrough::~Playthrough() {
    Log::SetListener({});
}

void Playthrough::RunFrame() {
    const double start = ProcessorMilliseconds();
    _engine.RunFrame();
    // Looked at after the frame, so the frame that brings the outcome or a reload is not counted.
    // `afterFrame` runs once the time is taken and adds nothing to it.
    if (!Reloaded() && Result() == Outcome::None)
        _frameMilliseconds.push_back(static_cast<float>(ProcessorMilliseconds() - start));
    if (afterFrame) afterFrame();
}

void Playthrough::RunSeconds(float seconds) {
    // Rounded to whole frames, so less than half a frame runs none.
    for (long left = std::lround(seconds * Time::kFramesPerSecond); left > 0; --left) RunFrame();
}

void Playthrough::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    const double deadline = Time::RealNow() + kPatienceSeconds;
    // Asked before each frame, so a condition that already holds costs no frame. It may also act,
    // as the retry does by pressing buttons. The deadline is in real time, however slowly the
    // frames run.
    while (!condition()) {
        if (Time::RealNow() > deadline) throw PlaytestFailure(fmt::format("the game is stuck waiting for {}", what));
        RunFrame();
    }
}

void Playthrough::AwaitStage() {
    RunUntil([this] { return Reloaded() && Game::IsStageReady(); }, "the stage");
    // From here on `Reloaded()` is false, until this manager is gone.
    _manager = GameManager::Instance();
    _watcher->BeginAttempt();
    RunSeconds(kSettleSeconds);
}

void Playthrough::BeginPlay() {
    const Vec2 middle = Screen::Size() / 2.0f;
    RunUntil([&] { return bool(UIInput::HitAt(middle)); }, "the start overlay");
    // Stage 1 takes two presses. Clock and frame times start again after each, so the last press
    // is the one that counts, and frames from before play are dropped.
    for (int press = 0; press < (CommonDefine::CurrentStage() == 1 ? 2 : 1); ++press) {
        if (press > 0) RunSeconds(kSettleSeconds);
        Input::QueuePress(middle);
        Input::QueueRelease(middle);
        RunFrame();
        _watcher->StartClock();
        _frameMilliseconds.clear();
        RunFrame();
    }
}

void Playthrough::Press(Vec2 point, std::string_view what) {
    if (_watcher->tracing) {
        const std::optional<RayHit> hit = Aim::ShotAt(point);
        const Ref<SceneObject> element = UIInput::HitAt(point);
        const std::string met = element ? element->Path() : hit ? Watcher::Describe(hit->object) : "nothing";
        // The height is counted from the other edge: on a screen 1000 high, 200 is written as 800.
        // An interface element is named ahead of whatever a shot there would hit.
        _watcher->Trace(
            "tap", fmt::format("{} at pixel {:.0f} {:.0f} hits {}", what, point.x, Screen::Size().y - point.y, met));
    }
    Input::QueuePress(point);
    Input::QueueRelease(point);
}

bool Playthrough::PressButton(std::string_view method) {
    for (const UIInput::Area& area : UIInput::Areas()) {
        const Ref<UIButton> button = area.object->Get<UIButton>();
        if (!button || !button->Calls(method) || !UIInput::CanClick(area.object)) continue;
        Press(area.rect.Centre(), method);
        RunFrame();
        RunFrame();
        return true;
    }
    return false;
}

bool Playthrough::Retry(std::optional<uint64_t> seed) {
    double pressed = 0;
    RunUntil(
        [&] {
            // Taken anew at each try, so what remains is the time just before the press that
            // worked.
            pressed = ProcessorMilliseconds();
            return Result() == Outcome::Win || PressButton("ResetTouched") || PressButton("RetryTouched");
        },
        "a retry button");
    if (Result() == Outcome::Win) return false;
    // Seeded after the press and its two frames, so that these use up none of the seeded numbers.
    if (seed) Random::Seed(*seed);
    // Waited for here as well, so that the time taken leaves out the settling in `AwaitStage`,
    // whose own wait then ends at once.
    RunUntil([this] { return Reloaded() && Game::IsStageReady(); }, "the retry");
    _retryMilliseconds = static_cast<float>(ProcessorMilliseconds() - pressed);
    AwaitStage();
    return true;
}

void Playthrough::PassResultScreens() {
    RunUntil(
        [this] {
            for (const char* method : kWayOnwards) {
                // Each press runs frames that may bring the reload, so this is asked before every
                // one; otherwise the rest of the list would be tried on the next stage.
                if (!Reloaded()) PressButton(method);
            }
            return Reloaded();
        },
        "the result screens to end");
}

bool Playthrough::Reloaded() const {
    return !_manager;
}

float Playthrough::Seconds() const {
    return _watcher->Seconds();
}

Outcome Playthrough::Result() const {
    return _watcher->outcome;
}

int Playthrough::ShotsSpent() const {
    return _watcher->shots;
}

std::optional<float> Playthrough::DeathSeconds() const {
    return _watcher->deathSeconds;
}

float ResidentMegabytes() {
    long pages = 0;
    // The second number is the resident size, and reading twice into one variable keeps that one.
    // It counts pages: 25600 of 4096 bytes make 100 megabytes. If the file cannot be opened, the
    // result is 0.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<float>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}
