#include "playtest/checker.h"

#include <algorithm>
#include <regex>

#include "engine/scene/scenes.h"
#include "engine/visual/camera.h"
#include "interface/hints/hint_aim.h"
#include "playtest/players.h"

namespace {

enum class Rule { Winnable = 1, Doable = 2, Puzzle = 3, Hinted = 5, Clean = 6 };

constexpr std::array<glm::ivec2, 3> kScreens{{{750, 1334}, {1000, 1334}, {750, 1750}}};
constexpr float kSmallestTapArea = 70;
/// How near to a tap, in pixels, its hint marker must stand.
constexpr float kMarkerReach = 70;
constexpr int kFirstPositionWithHint = 3;
constexpr float kHesitationSeconds = 12;
constexpr float kResultScreenSeconds = 1;
constexpr float kMonkeySeconds = 40;
/// The moments of a retry, as shares of the winning route's length.
constexpr std::array kRetryMoments{0.1f, 0.3f, 0.5f, 0.7f, 0.95f};

class Checker {
public:
    explicit Checker(const StageFile& stage) : _stage(stage), _file(stage.path + ".yaml") {}

    std::vector<Finding> Run(int seeds) {
        const Route* win = _stage.FindRoute("win");
        if (!win || win->expected != Outcome::Win) {
            Note(Rule::Winnable, _file, "there is no route \"win\" that expects WIN");
            return _findings;
        }
        CheckWin(*win, kScreens[0]);
        // What follows from a template that does not load would only bury the reason.
        if (!_loadFaults.empty()) return _loadFaults;
        // With no win to start from, the rest would only repeat the finding.
        if (_winSeconds == 0) return _findings;
        for (const glm::ivec2 screen : std::span(kScreens).subspan(1)) CheckWin(*win, screen);
        CheckSloppy(*win, seeds);
        CheckIdle();
        for (const Route& route : _stage.routes) {
            if (&route != win) CheckOtherRoute(route);
        }
        CheckRetries(*win);
        Play("under random taps", {}, [](Playthrough& game) { PlayMonkey(game, 1, kMonkeySeconds); });
        return _findings;
    }

private:
    void Note(Rule rule, std::string_view where, std::string_view what) {
        _findings.push_back(fmt::format("rule {} ({}): {}", static_cast<int>(rule), where, what));
    }

    /// One run from the start tap on, in which any logged error breaks the rule of cleanness.
    void Play(const std::string& how, const Playthrough::Options& options,
              const std::function<void(Playthrough&)>& play, float hesitation = 0) {
        Playthrough game(options, &_stage);
        try {
            game.AwaitStage();
            if (_findings.empty() && NoteLoadFaults(game.Errors())) return;
            game.RunSeconds(hesitation);
            if (game.Result() == Outcome::None) {
                game.BeginPlay();
                play(game);
            } else {
                Note(Rule::Puzzle, _file, fmt::format("it ends in {} before the start tap", NameOf(game.Result())));
            }
            game.RunSeconds(kResultScreenSeconds);
        } catch (const PlaytestFailure& failure) {
            Note(Rule::Clean, _file, fmt::format("{}, {}", how, failure.what()));
        }
        for (const std::string& error : game.Errors()) {
            if (std::ranges::find(_errorsSeen, error) != _errorsSeen.end()) continue;
            _errorsSeen.push_back(error);
            Note(Rule::Clean, _file, fmt::format("an error is logged {}: {}", how, error));
        }
    }

    /// Keeps the faults of the data, which name their file and line, that placing the stage logged.
    bool NoteLoadFaults(const std::vector<std::string>& errors) {
        static const std::regex kDataFault(R"(^[^ ]+\.yaml:\d+: [\s\S]*)");
        for (const std::string& error : errors) {
            if (std::regex_match(error, kDataFault) && std::ranges::find(_loadFaults, error) == _loadFaults.end())
                _loadFaults.push_back(error);
        }
        return !_loadFaults.empty();
    }

    void CheckWin(const Route& win, glm::ivec2 screen) {
        const std::string how = fmt::format("at {}x{}", screen.x, screen.y);
        const bool hinted =
            screen == kScreens[0] && _stage.position.value_or(kFirstPositionWithHint) >= kFirstPositionWithHint;
        Play("on route \"win\"", {.engine = {.screenWidth = screen.x, .screenHeight = screen.y}, .hint = hinted},
             [&](Playthrough& game) {
                 std::vector<bool> marked(win.taps.size(), !hinted);
                 if (hinted) game.afterFrame = [&] { NoteMarkers(win, marked); };
                 size_t made = 0;
                 PlayRoute(game, win, {.beforeTap = [&](size_t index, const std::optional<Aim>& aim) {
                               ++made;
                               CheckTap(win.taps[index], aim, how);
                               if (!marked[index])
                                   Note(Rule::Hinted, win.taps[index].where, "no hint marker has stood on this tap");
                           }});
                 game.afterFrame = nullptr;
                 if (game.Result() != Outcome::Win) {
                     return Note(Rule::Winnable, win.where,
                                 fmt::format("route \"win\" ends in {} {}", NameOf(game.Result()), how));
                 }
                 if (made < win.taps.size() || game.ShotsSpent() < static_cast<int>(made)) {
                     Note(Rule::Winnable, win.where,
                          fmt::format("only {} of the route's taps are shots", game.ShotsSpent()));
                 }
                 _winSeconds = game.Seconds();
             });
    }

    static void NoteMarkers(const Route& win, std::vector<bool>& marked) {
        if (std::ranges::find(marked, false) == marked.end()) return;
        for (const Ref<HintAim> marker : Scenes::FindAll<HintAim>()) {
            if (!marker->IsVisible()) continue;
            const Vec2 point = Camera::Main()->WorldToScreen(marker->Object()->Position());
            for (size_t i = 0; i < marked.size(); ++i) {
                const std::optional<Aim> aim = marked[i] ? std::nullopt : Aim::For(win.taps[i]);
                if (aim && glm::distance(aim->Point(), point) <= kMarkerReach) marked[i] = true;
            }
        }
    }

    void CheckTap(const Tap& tap, const std::optional<Aim>& aim, const std::string& how) {
        if (!aim) return Note(Rule::Winnable, tap.where, fmt::format("\"{}\" is not there to be tapped", tap.target));
        const Vec2 area = aim->TapArea();
        if (std::min(area.x, area.y) >= kSmallestTapArea || _stage.except.contains("tap_area")) return;
        const char* why = area == Vec2{} ? " (it is off screen, covered or cannot be shot)" : "";
        Note(Rule::Doable, tap.where,
             fmt::format("the tap area of \"{}\" is {:.0f} x {:.0f} px {}{}", tap.target, area.x, area.y, how, why));
    }

    void CheckSloppy(const Route& win, int seeds) {
        // The first four seeds take the limits of timing: all early, all late, and the two ways of alternating.
        constexpr int kLimits = 4;
        for (int seed = 1; seed <= kLimits + seeds; ++seed) {
            std::vector<Slip> slips = Slip::Draw(win, seed);
            std::string timing;
            for (size_t i = 0; i < slips.size(); ++i) {
                if (seed <= kLimits)
                    slips[i].seconds = (seed + (seed > 2 ? i : 0)) % 2 ? -Slip::kSeconds : Slip::kSeconds;
                if (_stage.except.contains("timing")) slips[i].seconds = 0;
                timing += fmt::format(" {:+.2f}", slips[i].seconds);
            }
            Play("on a sloppy route", {.engine = {.seed = uint64_t(seed)}}, [&](Playthrough& game) {
                PlayRoute(game, win, {.slips = slips});
                if (game.Result() == Outcome::Win) return;
                Note(Rule::Doable, win.where,
                     fmt::format("route \"win\" ends in {} on seed {} with its taps off by{} s", NameOf(game.Result()),
                                 seed, timing));
            });
        }
    }

    void CheckIdle() {
        const auto wait = [&](Playthrough& game) {
            PlayRoute(game, {});
            if (game.Result() != Outcome::Win || _stage.except.contains("idle")) return;
            Note(Rule::Puzzle, _file, fmt::format("left alone, it is won after {:.1f} s", game.Seconds()));
        };
        Play("when left alone", {}, wait, kHesitationSeconds);
    }

    void CheckOtherRoute(const Route& route) {
        Play(fmt::format("on route \"{}\"", route.name), {}, [&](Playthrough& game) {
            PlayRoute(game, route, {.beforeTap = [&](size_t index, const std::optional<Aim>& aim) {
                          const Tap& tap = route.taps[index];
                          if (aim && aim->TapArea() != Vec2{}) return;
                          Note(Rule::Puzzle, tap.where,
                               fmt::format("route \"{}\" cannot reach \"{}\"", route.name, tap.target));
                      }});
            if (game.Result() == route.expected) return;
            Note(Rule::Puzzle, route.where,
                 fmt::format("route \"{}\" ends in {}, not {}", route.name, NameOf(game.Result()),
                             NameOf(route.expected)));
        });
    }

    void CheckRetries(const Route& win) {
        Play("around a retry", {}, [&](Playthrough& game) {
            for (const float moment : kRetryMoments) {
                PlayRoute(game, win, {.maxSeconds = moment * _winSeconds});
                if (!game.Retry()) return;
                game.BeginPlay();
            }
            PlayRoute(game, win);
            if (game.Result() != Outcome::Win)
                Note(Rule::Clean, win.where, "route \"win\" no longer wins after retries");
        });
    }

    const StageFile& _stage;
    const std::string _file;
    std::vector<Finding> _findings;
    std::vector<Finding> _loadFaults;
    std::vector<std::string> _errorsSeen;
    float _winSeconds = 0;
};

}  // namespace

std::vector<Finding> CheckStage(const StageFile& stage, int seeds) {
    return Checker(stage).Run(seeds);
}
