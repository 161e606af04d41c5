/*
 * Runs one stage as a request asks and tells by its return value whether the run passed. RunStage
 * loads the stage, hands a windowed request to PlayByHand, and otherwise plays a route, a tap
 * file, the monkey or no taps at all through a Playthrough. A Photographer, made only when frames
 * or a strip are wanted, takes its pictures from the game's afterFrame hook. The result line is
 * printed before the verdict is worked out, so a failed run reports too.
 */
#include <algorithm>
#include <filesystem>

#include "common/contact_sheet.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/window/desktop_game.h"
#include "playtest/collider_overlay.h"
#include "playtest/commands.h"
#include "playtest/players.h"
#include "playtest/report.h"

namespace {

/// Draws the frames that a run was asked for.
class Photographer {
public:
    Photographer(const RunRequest& request, Playthrough& game) : _request(request), _game(game) {
        if (!request.framesFolder.empty()) std::filesystem::create_directories(request.framesFolder);
    }

    void Shoot(const std::string& caption) {
        _renderer.Draw();
        _mostDrawCalls = std::max(_mostDrawCalls, _renderer.DrawCalls());
        const std::string frame = fmt::format("{}/{:04}.png", _request.framesFolder, _taken++);
        // Without colliders the renderer saves its own frame; with them the pixels are read once
        // and drawn over, so that file and strip show the same overlay.
        if (!_request.colliders) {
            if (!_request.framesFolder.empty()) _renderer.SavePng(frame);
            if (!_request.stripFile.empty()) _strip.Add(_renderer.ReadPixels(), caption);
            return;
        }
        Bitmap picture = _renderer.ReadPixels();
        DrawColliders(picture);
        if (!_request.framesFolder.empty()) WritePng(picture, frame);
        if (!_request.stripFile.empty()) _strip.Add(picture, caption);
    }

    void ShootIfDue() {
        if (Time::RealNow() < _due) return;
        // Half a frame is taken off so that rounding cannot delay a picture: at six frames apart,
        // the next is due after 5.5 and taken at the sixth.
        _due = Time::RealNow() + _request.frameEvery - Time::kFrame / 2;
        Shoot(fmt::format("{:.1f} s", _game.Seconds()));
    }

    // Otherwise _due would still be 0 and the first frame of play would be taken straight after
    // the picture before the start. At six frames apart this gives 4.5, so the fifth frame is
    // taken.
    void SkipToNextDue() { _due = Time::RealNow() + _request.frameEvery - 1.5 * Time::kFrame; }

    /// Returns the most draw calls of any picture.
    int Finish() const {
        if (!_request.stripFile.empty()) _strip.Save(_request.stripFile);
        return _mostDrawCalls;
    }

private:
    const RunRequest& _request;
    Playthrough& _game;
    Renderer _renderer;
    ContactSheet _strip{6, std::max(Screen::Width() / 300, 1)};
    double _due = 0;
    int _taken = 0;
    int _mostDrawCalls = 0;
};

bool PlayByHand(const RunRequest& request, const StageFile& stage) {
    DesktopGame game(request.options.engine);
    SelectStage(stage, request.options.hint);
    game.Play();
    return Log::ErrorCount() == 0;
}

}  // namespace

bool RunStage(const RunRequest& request) {
    const StageFile stage = LoadStage(request.stage);
    if (request.window) return PlayByHand(request, stage);
    const Route route = !request.route.empty()     ? stage.RequireRoute(request.route)
                        : !request.tapFile.empty() ? StageFile::ReadTapFile(request.tapFile)
                                                   : Route{};
    const uint64_t seed = request.options.engine.seed;

    Playthrough game(request.options, &stage);
    std::optional<Photographer> photographer;
    if (!request.framesFolder.empty() || !request.stripFile.empty()) photographer.emplace(request, game);
    game.AwaitStage();
    if (photographer) photographer->Shoot("before the start");
    game.BeginPlay();
    if (photographer) {
        photographer->SkipToNextDue();
        game.afterFrame = [&] { photographer->ShootIfDue(); };
    }

    const auto warnIfGone = [&](size_t index, const std::optional<Aim>& aim) {
        if (!aim)
            Log::Warning("{}: \"{}\" is not there to be tapped", route.taps[index].where, route.taps[index].target);
    };
    if (request.monkey) {
        PlayMonkey(game, seed, request.seconds);
    } else {
        PlayRoute(game, route,
                  {request.seconds, request.sloppy ? Slip::Draw(route, seed) : std::vector<Slip>(), warnIfGone});
    }

    Json result{{"stage", stage.number},
                {"outcome", NameOf(game.Result())},
                {"seconds", Rounded(game.Seconds())},
                {"shots", game.ShotsSpent()},
                {"errors", 0},
                {"hash", fmt::format("{:016x}", Physics::StateHash())},
                {"frame_ms", Spread(game.FrameMilliseconds())}};
    if (photographer) result["draw_calls"] = photographer->Finish();
    // Counted after Finish, so that errors logged while the strip is saved are included. The 0
    // above keeps the key's place, since Json holds keys in order of insertion.
    result["errors"] = game.Errors().size();
    Report(result);

    const bool idle = request.route.empty() && request.tapFile.empty() && !request.monkey;
    // A stage that wins itself without a tap fails here, unless its template excepts "idle".
    if (idle && game.Result() == Outcome::Win && !stage.except.contains("idle")) return false;
    // Only a named route has an outcome to live up to; a tap file or the monkey passes with any,
    // as long as no error was logged.
    return game.Errors().empty() && (request.route.empty() || game.Result() == route.expected);
}
