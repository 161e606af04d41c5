#include "playtest/checker.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "playtest/copies.h"
#include "playtest/picture_rules.h"
#include "playtest/players.h"
#include "playtest/readability.h"
#include "playtest/run_rules.h"
#include "playtest/sweep.h"

namespace {

bool checkPictures = true;

enum class Rule { Winnable = 1, Doable = 2, Puzzle = 3, Hinted = 5, Clean = 6, Readable = 8, Picture = 9, Moving = 10 };

constexpr std::array<glm::ivec2, 3> kScreens{{{750, 1334}, {1000, 1334}, {750, 1750}}};
constexpr float kSmallestTapArea = 70;
constexpr int kFirstPositionWithHint = 3;
/// The moments at which each tap alone is tried, from its own: a person's reach, and within it.
constexpr std::array kTapShifts{-Slip::kSeconds, -Slip::kSeconds / 2, Slip::kSeconds / 2, Slip::kSeconds};
/// How long after the route's tap a player may still be looking for the way, with the marker standing.
constexpr float kHintPatienceSeconds = 3;
/// The moments tried of those at which a tap's marker stands: about so far apart, and no more than so many.
constexpr float kHintMomentSpacing = 0.5f;
constexpr size_t kMostHintMoments = 4;
constexpr float kHesitationSeconds = 12;
constexpr float kResultScreenSeconds = 1;
constexpr float kMonkeySeconds = 40;
/// Frames between looks for what shows a red thing to kill.
constexpr int kRedProofFrames = 6;
/// The moments of a retry, as shares of the winning route's length.
constexpr std::array kRetryMoments{0.1f, 0.3f, 0.5f, 0.7f, 0.95f};

/// Whether an error begins with the place in the data that it is about, as "stages/Stage_1.yaml:12: ". A plain scan,
/// since an error may quote a value of any length.
bool StartsWithDataPlace(std::string_view error) {
    const std::string_view place = error.substr(0, error.find(": "));
    const size_t line = place.rfind(':');
    if (place.size() == error.size() || place.find(' ') != std::string_view::npos || line == std::string_view::npos)
        return false;
    const std::string_view digits = place.substr(line + 1);
    return place.substr(0, line).ends_with(".yaml") && line > 5 && !digits.empty() &&
           std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// What is called around a run: before the start tap, and once it and the seconds after its outcome are over.
struct Around {
    std::function<void()> beforeStart;
    std::function<void()> atEnd;
    /// How long the run goes on after its outcome.
    float afterOutcome = kResultScreenSeconds;
};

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
        CheckTapWindows(*win);
        if (Hinted()) {
            CheckHintMoments(*win);
            CheckHintOrders(*win);
        }
        CheckIdle();
        for (const Route& route : _stage.routes) {
            if (&route != win) CheckOtherRoute(route);
        }
        CheckRetries(*win);
        Play("under random taps", {}, [](Playthrough& game) { PlayMonkey(game, 1, kMonkeySeconds); });
        const auto play = [this](const std::string& how, const std::function<void(Playthrough&)>& run) {
            Play(how, {}, run);
        };
        for (const std::string& finding : _amber.Run(*win, play)) Note(Rule::Readable, _file, finding);
        if (checkPictures) {
            for (const std::string& finding : _red.Broken()) Note(Rule::Picture, _file, finding);
        }
        return _findings;
    }

private:
    void Note(Rule rule, std::string_view where, std::string_view what) {
        _findings.push_back(fmt::format("rule {} ({}): {}", static_cast<int>(rule), where, what));
    }

    /// One run from the start tap on, in which any logged error breaks the rule of cleanness.
    void Play(const std::string& how, const Playthrough::Options& options,
              const std::function<void(Playthrough&)>& play, float hesitation = 0, const Around& around = {}) {
        Playthrough game(options, &_stage);
        try {
            game.AwaitStage();
            if (!std::exchange(_placedOnce, true) && NoteLoadFaults(game.Errors())) return;
            if (around.beforeStart) around.beforeStart();
            game.RunSeconds(hesitation);
            if (game.Result() == Outcome::None) {
                game.BeginPlay();
                if (checkPictures)
                    game.afterFrame = [this, frame = 0]() mutable {
                        if (++frame % kRedProofFrames == 0) _red.Prove();
                    };
                play(game);
            } else {
                Note(Rule::Puzzle, _file, fmt::format("it ends in {} before the start tap", NameOf(game.Result())));
            }
            game.RunSeconds(around.afterOutcome);
            if (!game.Reloaded()) NoteOverlaps(how);
            if (around.atEnd) around.atEnd();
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
        for (const std::string& error : errors) {
            if (StartsWithDataPlace(error) && std::ranges::find(_loadFaults, error) == _loadFaults.end())
                _loadFaults.push_back(error);
        }
        return !_loadFaults.empty();
    }

    bool Hinted() const { return _stage.position.value_or(kFirstPositionWithHint) >= kFirstPositionWithHint; }

    void CheckWin(const Route& win, glm::ivec2 screen) {
        const std::string how = fmt::format("at {}x{}", screen.x, screen.y);
        const bool hinted = screen == kScreens[0] && Hinted();
        PictureRules pictures(_stage, win, screen, screen == kScreens[0], &_red);
        // What moves is followed at the first shape only: the physics is the same at each.
        std::optional<RunRules> motion;
        if (checkPictures && FollowsMotion() && screen == kScreens[0]) motion.emplace(_stage, win, screen);
        // The game of the hint's own check, which can take its waits from here.
        HintWaitMeter waits(win);
        Play(
            "on route \"win\"", {.engine = {.screenWidth = screen.x, .screenHeight = screen.y}, .hint = hinted},
            [&](Playthrough& game) {
                std::vector<bool> marked(win.taps.size(), !hinted);
                MarkerLog markers;
                if (checkPictures) pictures.FirstFrame();
                if (motion) motion->FirstFrame();
                game.afterFrame = [&] {
                    if (checkPictures) pictures.AfterFrame();
                    if (motion) motion->AfterFrame();
                    if (!hinted) return;
                    NoteMarkers(win, marked);
                    markers.Look();
                };
                size_t made = 0;
                std::vector<Ref<SceneObject>> used;
                RouteOptions options{.beforeTap = [&](size_t index, const std::optional<Aim>& aim) {
                    ++made;
                    CheckTap(win.taps[index], aim, how);
                    const std::vector aimedAt = aim ? ThingsShotAt(aim->Point()) : std::vector<Ref<SceneObject>>();
                    const Picture picture = Picture::Take();
                    CheckSilhouettes(picture, win.taps[index], aimedAt, used, how);
                    if (checkPictures) pictures.BeforeTap(index);
                    if (!marked[index])
                        Note(Rule::Hinted, win.taps[index].where, "no hint marker has stood on this tap");
                    // A tap with a cue has no seconds of its own: it is being made now.
                    const float seconds = win.taps[index].cue ? game.Seconds() : win.taps[index].seconds;
                    if (screen == kScreens[0]) _amber.Sight(picture, index, seconds, used);
                    std::ranges::copy(aimedAt, std::back_inserter(used));
                }};
                if (hinted) {
                    options.isDue = [&](size_t index, float taken, std::optional<float> moment) {
                        return waits.IsDue(index, taken, moment);
                    };
                }
                PlayRoute(game, win, options);
                if (checkPictures && game.Result() != Outcome::None) pictures.AtOutcome();
                if (motion) motion->AtOutcome();
                if (hinted) _hintWaits = waits.Waits();
                // The seconds after the outcome are looked at too, for a death at its end.
                game.afterFrame = [&] {
                    if (checkPictures) pictures.AfterFrame();
                    if (motion) motion->AfterFrame();
                };
                if (screen == kScreens[0]) _amber.Forget(used);
                for (const std::string& marker : markers.Unseen())
                    Note(Rule::Hinted, _file, fmt::format("the hint marker {} never shows on route \"win\"", marker));
                if (game.Result() != Outcome::Win) {
                    return Note(Rule::Winnable, win.where,
                                fmt::format("route \"win\" ends in {} {}", NameOf(game.Result()), how));
                }
                if (made < win.taps.size() || game.ShotsSpent() < static_cast<int>(made)) {
                    Note(Rule::Winnable, win.where,
                         fmt::format("only {} of the route's taps are shots", game.ShotsSpent()));
                }
                _winSeconds = game.Seconds();
            },
            0,
            {.beforeStart =
                 [&] {
                     if (checkPictures) pictures.BeforeStart();
                 },
             .atEnd =
                 [&] {
                     if (checkPictures) pictures.AtEnd();
                     if (motion) motion->AtEnd();
                 },
             .afterOutcome = checkPictures && FollowsMotion() ? RunRules::kAfterOutcomeSeconds : kResultScreenSeconds});
        if (!checkPictures) return;
        for (const auto& [where, what] : pictures.Findings()) Note(Rule::Picture, where, what);
        if (motion) {
            for (const auto& [where, what] : motion->Findings()) Note(Rule::Moving, where, what);
        }
    }

    static void NoteMarkers(const Route& win, std::vector<bool>& marked) {
        for (size_t i = 0; i < marked.size(); ++i) {
            if (!marked[i]) marked[i] = MarkerStandsOn(win.taps[i]);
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

    /// Shots anywhere on what is drawn of a tappable thing must hit it.
    void CheckSilhouettes(const Picture& picture, const Tap& tap, const std::vector<Ref<SceneObject>>& aimedAt,
                          const std::vector<Ref<SceneObject>>& used, const std::string& how) {
        for (const Miss& miss : MissedSilhouettes(picture, aimedAt, used)) {
            if (std::ranges::find(_silhouettesSeen, miss.thing) != _silhouettesSeen.end()) continue;
            _silhouettesSeen.push_back(miss.thing);
            Note(Rule::Readable, tap.where, fmt::format("{} {}", miss.text, how));
        }
    }

    void NoteOverlaps(const std::string& how) {
        for (const RestingOverlap& overlap : RestingOverlaps()) {
            if (std::ranges::find(_overlapsSeen, overlap.pair) != _overlapsSeen.end()) continue;
            _overlapsSeen.push_back(overlap.pair);
            Note(Rule::Readable, _file, fmt::format("{} {}", overlap.text, how));
        }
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

    /// Each tap alone, early and late, with the others at their times. Copies of one game play the ways of going on.
    void CheckTapWindows(const Route& win) {
        if (_stage.except.contains("timing")) return;
        Play("on route \"win\" with one tap moved", {}, [&](Playthrough& game) {
            // Moved from its own moment, which for a tap with a cue this game shows.
            const Route pinned = Pinned(win, MomentsOf(game, win));
            size_t made = 0;
            for (size_t i = 0; i < win.taps.size(); ++i) {
                const Route before = Before(pinned, i);
                const float first = pinned.taps[i].seconds + kTapShifts.front();
                made = PlayRoute(game, before, {.maxSeconds = first - kLeadSeconds, .firstTap = made});
                const std::string failed = PlayInCopy(game, [&](Playthrough& here) {
                    std::vector<std::string> failed;
                    size_t hereMade = made;
                    for (const float shift : kTapShifts) {
                        // With one tap, the limits are the sloppy runs' own.
                        if (win.taps.size() == 1 && std::abs(shift) == Slip::kSeconds) continue;
                        if (PlayShiftedInCopy(here, hereMade, win, {i, pinned.taps[i].seconds + shift}) != Outcome::Win)
                            failed.push_back(fmt::format("{:+.2f} s", shift));
                    }
                    return fmt::format("{}", fmt::join(failed, ", "));
                });
                if (failed.empty()) continue;
                Note(Rule::Doable, win.taps[i].where,
                     fmt::format("route \"win\" fails with tap {} (\"{}\") alone off by {}", i + 1, win.taps[i].target,
                                 failed));
            }
        });
    }

    /// A player who heeds the hint may make each tap at any moment at which its marker stands.
    void CheckHintMoments(const Route& win) {
        Play("on route \"win\" with the hint", {.hint = true}, [&](Playthrough& game) {
            const HintWaits& waits = _hintWaits;
            const Route pinned = Pinned(win, MomentsOf(game, win));
            size_t made = 0;
            for (size_t i = 0; i < win.taps.size(); ++i) {
                const Tap& tap = pinned.taps[i];
                const Route before = Before(pinned, i);
                // Its marker is looked for once the tap before has been taken.
                const float from = i == 0 ? 0 : pinned.taps[i - 1].seconds + 2 * Time::kFrame;
                made = PlayRoute(game, before, {.maxSeconds = from, .firstTap = made});
                const std::string failed = PlayInCopy(game, [&](Playthrough& here) {
                    const std::vector<Stretch> stretches = ReadStretches(PlayInCopy(here, [&](Playthrough& copy) {
                        return Write(MarkerStretches(copy, pinned, i, tap.seconds + kHintPatienceSeconds, made));
                    }));
                    std::vector<float> moments = MomentsWithin(stretches, kHintMomentSpacing);
                    // Those near its own moment are the business of the timing rule.
                    std::erase_if(moments,
                                  [&](float moment) { return std::abs(moment - tap.seconds) <= Slip::kSeconds; });
                    std::vector<std::string> failed;
                    size_t hereMade = made;
                    for (const float moment : Thinned(moments, kMostHintMoments)) {
                        const Outcome outcome = PlayShiftedInCopy(here, hereMade, win, {i, moment}, &waits);
                        if (outcome != Outcome::Win)
                            failed.push_back(fmt::format("{:.2f} s ({})", moment, NameOf(outcome)));
                    }
                    return fmt::format("{}", fmt::join(failed, ", "));
                });
                if (failed.empty()) continue;
                Note(Rule::Hinted, tap.where,
                     fmt::format("route \"win\" fails with tap {} (\"{}\") made at {}, while its hint marker stands",
                                 i + 1, tap.target, failed));
            }
        });
    }

    /// A player who heeds the hint taps whichever marker stands, so he may take markers that stand together in any
    /// order, and a tap whose marker has come before its moment before the taps that the route makes first.
    void CheckHintOrders(const Route& win) {
        // A tap on which no marker stood is the finding already.
        if (_hintWaits.size() != win.taps.size() ||
            std::ranges::find(_hintWaits, std::optional<float>()) != _hintWaits.end())
            return;
        std::vector<std::string> failed;
        Play("on route \"win\" with the hint, its markers followed", {.hint = true}, [&](Playthrough& game) {
            const Route pinned = Pinned(win, MomentsOf(game, win));
            for (const Followed& way : FollowMarkers(game, pinned, _hintWaits, kHintPatienceSeconds)) {
                const bool routes = way.order.size() == win.taps.size() && std::ranges::is_sorted(way.order);
                // The route's own order is the business of the moments' rule.
                if (way.outcome == Outcome::Win || routes) continue;
                std::vector<size_t> taps;
                for (const size_t tap : way.order) taps.push_back(tap + 1);
                const bool stuck = way.order.size() < win.taps.size() && way.outcome == Outcome::None;
                const std::string unmarked = stuck ? ", and then no marker stands" : "";
                failed.push_back(fmt::format("{}{} ({})", fmt::join(taps, ", "), unmarked, NameOf(way.outcome)));
            }
        });
        if (failed.empty()) return;
        Note(Rule::Hinted, win.where,
             fmt::format(
                 "route \"win\" fails with its taps made where and when their hint markers stand, in the order {}",
                 fmt::join(failed, "; ")));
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
        PictureRules pictures(_stage, route, kScreens[0], false, nullptr);
        std::optional<RunRules> motion;
        if (checkPictures && FollowsMotion()) motion.emplace(_stage, route, kScreens[0]);
        const auto play = [&](Playthrough& game) {
            if (motion) {
                motion->FirstFrame();
                game.afterFrame = [&] { motion->AfterFrame(); };
            }
            PlayRoute(game, route, {.beforeTap = [&](size_t index, const std::optional<Aim>& aim) {
                          if (checkPictures) pictures.BeforeTapOfAnotherRoute(index);
                          const Tap& tap = route.taps[index];
                          if (aim && aim->TapArea() != Vec2{}) return;
                          Note(Rule::Puzzle, tap.where,
                               fmt::format("route \"{}\" cannot reach \"{}\"", route.name, tap.target));
                      }});
            if (checkPictures && game.Result() != Outcome::None) pictures.AtOutcome();
            if (motion) motion->AtOutcome();
            if (game.Result() == route.expected) return;
            Note(Rule::Puzzle, route.where,
                 fmt::format("route \"{}\" ends in {}, not {}", route.name, NameOf(game.Result()),
                             NameOf(route.expected)));
        };
        Play(
            fmt::format("on route \"{}\"", route.name), {}, play, 0,
            {.atEnd =
                 [&] {
                     if (checkPictures) pictures.AtEnd();
                     if (motion) motion->AtEnd();
                 },
             .afterOutcome = checkPictures && FollowsMotion() ? RunRules::kAfterOutcomeSeconds : kResultScreenSeconds});
        for (const auto& [where, what] : pictures.Findings()) Note(Rule::Picture, where, what);
        if (motion) {
            for (const auto& [where, what] : motion->Findings()) Note(Rule::Moving, where, what);
        }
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
    bool _placedOnce = false;
    std::vector<std::string> _errorsSeen;
    std::vector<std::string> _silhouettesSeen;
    std::vector<std::string> _overlapsSeen;
    AmberCheck _amber;
    RedPromise _red;
    float _winSeconds = 0;
    /// As the winning route measured them at the first screen, with the hint bought.
    HintWaits _hintWaits;
};

}  // namespace

void CheckPictures(bool check) {
    checkPictures = check;
}

std::vector<Finding> CheckStage(const StageFile& stage, int seeds) {
    return Checker(stage).Run(seeds);
}
