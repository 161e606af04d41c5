/*
 * Times a route's taps by the hint markers on screen, and replays routes with taps moved or
 * reordered to see how they end. The tests of where markers stand feed `Heeding`, whose clock
 * serves both to measure a route's waits and, in `Shifted`, to time later taps by them. A game
 * runs forward only, so whatever needs several futures branches off with `PlayInCopy`. A copy
 * hands its result back as text, which is why stretches, waits and ways each have a writer and a
 * reader that must agree.
 */
#include "playtest/sweep.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/visual/camera.h"
#include "interface/hints/hint_aim.h"
#include "playtest/copies.h"

namespace {

/// How near to a tap, in pixels, its hint marker must stand.
constexpr float kMarkerReach = 70;

}  // namespace

// Has to be called on each frame in turn, since a gap in the marker that no call sees does not
// restart the count. A marker first seen at 3.0 gives 0 then and 0.6 at 3.6; none means that it
// does not stand now.
std::optional<float> Heeding::Watch(const Tap& tap, float taken) {
    if (!MarkerStandsOn(tap))
        since.reset();
    else if (!since)
        since = taken;
    return since ? std::optional(taken - std::max(*since, lastTap)) : std::nullopt;
}

// Forgetting `since` makes the next tap's marker count afresh, even if the same marker is still
// standing.
void Heeding::Tapped(float taken) {
    lastTap = taken;
    since.reset();
}

bool MarkerStandsOn(const Tap& tap) {
    const std::optional<Aim> aim = Aim::For(tap);
    if (!aim) return false;
    for (const Ref<HintAim> marker : Scenes::FindAll<HintAim>()) {
        if (!marker->IsVisible()) continue;
        if (glm::distance(aim->Point(), Vec2(Camera::Main()->WorldToScreen(marker->Object()->Position()))) <=
            kMarkerReach)
            return true;
    }
    return false;
}

std::vector<bool> MarkedTaps(const std::vector<Tap>& taps) {
    std::vector<std::optional<Vec2>> points;
    for (const Tap& tap : taps) {
        const std::optional<Aim> aim = Aim::For(tap);
        points.push_back(aim ? std::optional(aim->Point()) : std::nullopt);
    }
    std::vector<bool> marked(taps.size());
    for (const Ref<HintAim> marker : Scenes::FindAll<HintAim>()) {
        if (!marker->IsVisible()) continue;
        const Vec2 at(Camera::Main()->WorldToScreen(marker->Object()->Position()));
        // Starting from the reach keeps a far marker from counting for the nearest tap however
        // distant. With taps 20 and 45 pixels away only the first is marked; with 20 and 20.5 both
        // are, within the pixel of tolerance below.
        float nearest = kMarkerReach;
        for (const std::optional<Vec2>& point : points) {
            if (point) nearest = std::min(nearest, glm::distance(*point, at));
        }
        for (size_t i = 0; i < points.size(); ++i) {
            // Taps at the same point are all marked.
            if (points[i] && glm::distance(*points[i], at) <= nearest + 1) marked[i] = true;
        }
    }
    return marked;
}

namespace {

// Compares what the taps name, not where they land now, so it needs no scene. Times and cues are
// left out on purpose: two taps that differ only in those are the same point.
bool SamePoint(const Tap& one, const Tap& other) {
    return one.target == other.target && one.offset == other.offset && one.pixel == other.pixel;
}

// One line for each way, the outcome's number first: "1 0 2" is a win after taps 0 and 2.
std::string WriteWays(const std::vector<Followed>& ways) {
    std::string text;
    for (const Followed& way : ways) {
        text += fmt::format("{}", static_cast<int>(way.outcome));
        for (const size_t tap : way.order) text += fmt::format(" {}", tap);
        text += '\n';
    }
    return text;
}

// Read line by line, since the ways differ in length. A line with an outcome alone is a way
// without taps.
std::vector<Followed> ReadWays(const std::string& text) {
    std::vector<Followed> ways;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int outcome = 0;
        if (!(words >> outcome)) continue;
        Followed way{.outcome = static_cast<Outcome>(outcome)};
        for (size_t tap = 0; words >> tap;) way.order.push_back(tap);
        ways.push_back(way);
    }
    return ways;
}

bool GoesOn(Playthrough& game, float until) {
    return game.Result() == Outcome::None && !game.Reloaded() && game.Seconds() < until;
}

// Tries each tap whose marker comes as the next one, in a copy that calls this again with that tap
// added to `order`. Each level adds one tap, so the depth is bounded by the route's length. `game`
// itself is played on only when no taps are left or no way was found.
std::vector<Followed> FollowFrom(Playthrough& game, const Route& route, const HintWaits& waits, float patience,
                                 std::vector<size_t>& order) {
    const float end = RouteOptions{}.maxSeconds;
    std::vector<size_t> left;
    float latest = game.Seconds();
    for (size_t i = 0; i < route.taps.size(); ++i) {
        if (std::ranges::find(order, i) != order.end()) continue;
        latest = std::max(latest, route.taps[i].seconds);
        // Of several taps at one point only the lowest index is offered; the next of them gets its
        // turn once that one is in `order`. `latest` has already counted them all.
        const auto same = [&](size_t other) { return SamePoint(route.taps[other], route.taps[i]); };
        if (std::ranges::none_of(left, same)) left.push_back(i);
    }
    if (left.empty()) {
        while (GoesOn(game, end)) game.RunFrame();
        return {{order, game.Result()}};
    }
    const float until = std::min(latest + patience, end);
    // When the marker of each of them first stands, and until when, in the moments at which presses are taken.
    const std::vector<Stretch> firsts = ReadStretches(PlayInCopy(game, [&](Playthrough& copy) {
        std::vector<std::optional<Stretch>> first(left.size());
        std::vector<bool> gone(left.size());
        while (GoesOn(copy, until) && std::ranges::find(gone, false) != gone.end()) {
            // A press is queued a frame and a half ahead of the moment at which it is taken, so
            // this is when a press made now would count.
            const float taken = copy.Seconds() + Time::kFrame * 1.5f;
            // All the route's taps are passed, those already made too, so that a marker nearest to
            // one of those is not credited to a tap that is left.
            const std::vector<bool> marked = MarkedTaps(route.taps);
            for (size_t k = 0; k < left.size(); ++k) {
                // Only the first stretch counts: a marker that goes and comes back does not extend
                // it.
                if (gone[k]) continue;
                if (marked[left[k]])
                    first[k] = Stretch{first[k] ? first[k]->from : taken, taken};
                else
                    gone[k] = first[k].has_value();
            }
            copy.RunFrame();
        }
        std::vector<Stretch> stretches;
        // A stretch that never began ends before it begins.
        for (const std::optional<Stretch>& stretch : first) stretches.push_back(stretch.value_or(Stretch{1, 0}));
        return ::Write(stretches);
    }));
    std::vector<Followed> ways;
    for (size_t k = 0; k < left.size() && k < firsts.size(); ++k) {
        const Stretch stretch = firsts[k];
        // Skips the taps whose marker never came, which arrive as the stretch from 1 to 0.
        if (stretch.to < stretch.from) continue;
        const size_t tap = left[k];
        // With a stretch from 4 to 5, a wait of 0.6 gives 4.6 and a wait of 1.5 is cut to 5.
        // Without a wait the tap comes as soon as the marker does. `waits` needs an entry for each
        // tap of the route, or `at` throws.
        const float due = std::min(stretch.from + waits.at(tap).value_or(0), stretch.to);
        std::ranges::copy(ReadWays(PlayInCopy(game,
                                              [&](Playthrough& copy) {
                                                  // The half frame of slack makes the press on the
                                                  // frame nearest to `due`, where rounding could
                                                  // otherwise cost one more frame.
                                                  while (GoesOn(copy, end) &&
                                                         copy.Seconds() + Time::kFrame * 1.5f < due - Time::kFrame / 2)
                                                      copy.RunFrame();
                                                  // The attempt may end while waiting; the way then
                                                  // closes without this tap.
                                                  if (!GoesOn(copy, end)) return WriteWays({{order, copy.Result()}});
                                                  const std::optional<Aim> aim = Aim::For(route.taps[tap]);
                                                  if (aim) copy.Press(aim->Point(), route.taps[tap].target);
                                                  std::vector<size_t> on = order;
                                                  on.push_back(tap);
                                                  // Its own marker may stand until the press has been taken.
                                                  copy.RunFrame();
                                                  // One frame is not enough, as the press is taken a
                                                  // frame and a half after it is queued.
                                                  copy.RunFrame();
                                                  return WriteWays(FollowFrom(copy, route, waits, patience, on));
                                              })),
                          std::back_inserter(ways));
    }
    if (ways.empty()) {
        // No marker comes: the player waits, and the stage goes on without him.
        while (GoesOn(game, end)) game.RunFrame();
        ways.push_back({order, game.Result()});
    }
    return ways;
}

}  // namespace

std::vector<Followed> FollowMarkers(Playthrough& game, const Route& route, const HintWaits& waits, float patience) {
    std::vector<size_t> order;
    return FollowFrom(game, route, waits, patience, order);
}

// The route is held by reference and must outlive the meter. A tap that is never made keeps its
// wait of none.
HintWaitMeter::HintWaitMeter(const Route& route) : _route(route), _waits(route.taps.size()) {}

bool HintWaitMeter::IsDue(size_t index, float taken, std::optional<float> moment) {
    // Watched before the early return, so that the frames on which the tap is not yet due count
    // towards the wait as well.
    const std::optional<float> stood = _heeding.Watch(_route.taps[index], taken);
    if (!moment || taken <= *moment) return false;
    _waits[index] = stood;
    _heeding.Tapped(taken);
    return true;
}

// Plays this very game through the route, so a caller that needs it afterwards passes a copy.
HintWaits MeasureHintWaits(Playthrough& game, const Route& route) {
    HintWaitMeter meter(route);
    PlayRoute(game, route, {.isDue = [&](size_t index, float taken, std::optional<float> moment) {
                  return meter.IsDue(index, taken, moment);
              }});
    return meter.Waits();
}

RouteOptions Shifted(const Route& route, const Shift& shift, const HintWaits* waits) {
    RouteOptions options;
    options.slips.resize(route.taps.size());
    // Throws if the shifted tap is not in the route.
    options.slips.at(shift.tap).pixels = shift.pixels;
    // Copies, since the options outlive the call.
    const std::vector<Tap> taps = route.taps;
    const HintWaits heed = waits ? *waits : HintWaits();
    // Shared because the lambda captures by value and could not change a plain member of its own.
    // The clock belongs to one run, so each run needs fresh options.
    auto heeding = std::make_shared<Heeding>();
    // Only taps after the shifted one reach the last branch, so `index - 1` is in range there. If
    // the route has them at 2.0 and 3.5 and the first was made at 2.4, the second is due after
    // 3.9.
    options.isDue = [=](size_t index, float taken, std::optional<float> moment) {
        bool due = false;
        if (index == shift.tap) {
            due = taken > shift.seconds;
        } else if (index < shift.tap || heed.empty() || (!heed[index] && taps[index].cue)) {
            // A tap with a cue follows the scene rather than the tap before.
            due = moment && taken > *moment;
        } else if (const std::optional<float> wait = heed[index]) {
            const std::optional<float> stood = heeding->Watch(taps[index], taken);
            due = stood && *stood >= *wait - Time::kFrame / 2;
        } else {
            // No marker stood on it in the route either, so it keeps its distance from the tap before.
            due = taken > heeding->lastTap + taps[index].seconds - taps[index - 1].seconds;
        }
        // Noted for each tap, not just the heeded ones, because the next may be timed from it. A
        // run that starts at a later tap still has `lastTap` set in time, by the shifted tap.
        if (due) heeding->Tapped(taken);
        return due;
    };
    return options;
}

std::vector<std::optional<float>> MomentsOf(Playthrough& game, const Route& route) {
    // Without cues the moments are the written ones, and no copy needs to be played.
    if (std::ranges::none_of(route.taps, [](const Tap& tap) { return tap.cue.has_value(); })) {
        std::vector<std::optional<float>> moments;
        for (const Tap& tap : route.taps) moments.emplace_back(tap.seconds);
        return moments;
    }
    return ReadWaits(PlayInCopy(game, [&](Playthrough& copy) {
        std::vector<std::optional<float>> moments;
        PlayRoute(copy, route, {.moments = &moments});
        return Write(moments);
    }));
}

Route Pinned(const Route& route, const std::vector<std::optional<float>>& moments, float never) {
    Route pinned = route;
    for (size_t i = 0; i < pinned.taps.size(); ++i) {
        Tap& tap = pinned.taps[i];
        if (!tap.cue) continue;
        // Moments may be fewer than taps; the rest get `never`.
        tap.seconds = i < moments.size() && moments[i] ? *moments[i] : never;
        tap.cue.reset();
    }
    return pinned;
}

// `tap` must not exceed the number of taps, since `resize` would then add empty ones.
Route Before(const Route& route, size_t tap) {
    Route before = route;
    before.taps.resize(tap);
    return before;
}

Outcome PlayShiftedInCopy(Playthrough& game, size_t& made, const Route& route, const Shift& shift,
                          const HintWaits* waits) {
    // Moves the caller's game itself, so successive shifts of a tap must come in rising order of
    // time. `made` goes in as the first tap still to make and comes out updated, so neither this
    // game nor the copy repeats one.
    made = PlayRoute(game, Before(route, shift.tap), {.maxSeconds = shift.seconds - kLeadSeconds, .firstTap = made});
    const std::string outcome = PlayInCopy(game, [&](Playthrough& copy) {
        RouteOptions options = Shifted(route, shift, waits);
        options.firstTap = made;
        PlayRoute(copy, route, options);
        // One digit for the outcome.
        return std::string(1, static_cast<char>('0' + static_cast<int>(copy.Result())));
    });
    // An empty text makes `at` throw instead of passing for an outcome.
    return static_cast<Outcome>(outcome.at(0) - '0');
}

std::vector<Stretch> MarkerStretches(Playthrough& game, const Route& route, size_t tap, float until, size_t made) {
    const Route before = Before(route, tap);
    // Its own marker may stand on the tap before until that has been taken.
    const float from = tap == 0 ? 0 : route.taps[tap - 1].seconds + 2 * Time::kFrame;
    std::vector<Stretch> stretches;
    bool standing = false;
    // Refers to locals of this call, so it is taken off the game again before returning. A marker
    // that already stands at `from` begins its stretch there, as `standing` is still false.
    game.afterFrame = [&] {
        // A press made after this frame is taken in the next.
        const float moment = game.Seconds() + Time::kFrame;
        if (moment < from) return;
        const bool stands = MarkerStandsOn(route.taps[tap]);
        if (stands && !standing) stretches.push_back({moment, moment});
        if (stands) stretches.back().to = moment;
        standing = stands;
    };
    PlayRoute(game, before, {.maxSeconds = until, .firstTap = made});
    game.afterFrame = nullptr;
    return stretches;
}

// `spacing` must not be 0. From 2 to 3 with 0.3 gives three equal parts: 2, 2.33, 2.67 and 3. A
// stretch of a single moment gives that moment once.
std::vector<float> MomentsWithin(const std::vector<Stretch>& stretches, float spacing) {
    std::vector<float> moments;
    for (const Stretch& stretch : stretches) {
        const long inside = std::lround((stretch.to - stretch.from) / spacing);
        moments.push_back(stretch.from);
        for (long i = 1; i < inside; ++i)
            moments.push_back(stretch.from + (stretch.to - stretch.from) * static_cast<float>(i) / inside);
        if (stretch.to > stretch.from) moments.push_back(stretch.to);
    }
    return moments;
}

std::vector<float> Thinned(const std::vector<float>& values, size_t most) {
    if (values.size() <= most) return values;
    // Handled apart because the division below is by `most - 1`. Eight values thinned to four keep
    // the indices 0, 2, 4 and 7.
    if (most < 2) return {values.begin(), values.begin() + static_cast<long>(most)};
    std::vector<float> chosen;
    for (size_t i = 0; i < most; ++i) chosen.push_back(values[i * (values.size() - 1) / (most - 1)]);
    return chosen;
}

// Wins at 1.0 and 1.1, a loss at 1.2 and a win at 1.3 give 1.0 to 1.1 and 1.3 to 1.3. An attempt
// without an outcome breaks a stretch just as a loss does.
std::vector<Stretch> WinningStretches(const std::vector<std::pair<float, Outcome>>& moments) {
    std::vector<Stretch> stretches;
    bool winning = false;
    for (const auto& [moment, outcome] : moments) {
        const bool wins = outcome == Outcome::Win;
        if (wins && !winning) stretches.push_back({moment, moment});
        if (wins) stretches.back().to = moment;
        winning = wins;
    }
    return stretches;
}

// Nine significant digits bring a float back exactly.
std::string Write(const std::vector<Stretch>& stretches) {
    std::string text;
    for (const Stretch& stretch : stretches) text += fmt::format("{:.9g} {:.9g}\n", stretch.from, stretch.to);
    return text;
}

std::vector<Stretch> ReadStretches(const std::string& text) {
    std::vector<Stretch> stretches;
    std::istringstream lines(text);
    for (Stretch stretch; lines >> stretch.from >> stretch.to;) stretches.push_back(stretch);
    return stretches;
}

// The dash holds the place of a tap without a wait, so that the indices still match the taps.
std::string Write(const HintWaits& waits) {
    std::string text;
    for (const std::optional<float> wait : waits) text += wait ? fmt::format("{:.9g}\n", *wait) : "-\n";
    return text;
}

HintWaits ReadWaits(const std::string& text) {
    HintWaits waits;
    std::istringstream lines(text);
    for (std::string word; lines >> word;) waits.push_back(word == "-" ? std::nullopt : std::optional(std::stof(word)));
    return waits;
}
