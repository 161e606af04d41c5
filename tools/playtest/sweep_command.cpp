/*
 * Measures how far one tap of a route can be moved in time and place before the attempt stops
 * being won. One game is played to just before the earliest moment; for each pixel offset a copy
 * of it walks through the moments, and at each of these a further copy plays the route out. The
 * copies' results come back as lines of text, are reported one by one and are then summed up as
 * winning stretches. Moments have to rise, since neither the game nor a copy can go back.
 */
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/time/time.h"
#include "playtest/commands.h"
#include "playtest/copies.h"
#include "playtest/report.h"
#include "playtest/sweep.h"

namespace {

/// The values from `span.first` to `span.second`, `step` apart, counted so that no error builds up.
std::vector<float> Steps(std::pair<float, float> span, float step) {
    std::vector<float> values;
    // Rounded, so the last value can miss the end by up to half a step: 0 to 1 by 0.35 gives 0,
    // 0.35, 0.7 and 1.05. A reversed span gives its first value alone. `step` must not be 0.
    const long count = std::max(0L, std::lround((span.second - span.first) / step));
    for (long i = 0; i <= count; ++i) values.push_back(span.first + static_cast<float>(i) * step);
    return values;
}

Json StretchesToJson(const std::vector<Stretch>& stretches) {
    Json list = Json::array();
    for (const Stretch& stretch : stretches) list.push_back({Rounded(stretch.from), Rounded(stretch.to)});
    return list;
}

}  // namespace

bool SweepTap(const SweepRequest& request) {
    const StageFile stage = request.file.empty() ? LoadStage(request.stage) : StageFile::LoadFromDisk(request.file);
    const Route& route = stage.RequireRoute(request.route);
    if (request.tap < 1 || request.tap > route.taps.size())
        throw BadRequest(fmt::format("{}: route \"{}\" has no tap {}", route.where, route.name, request.tap));
    // The request counts taps from 1, the route from 0.
    const size_t index = request.tap - 1;

    Playthrough::Options options = request.options;
    // Heeding needs markers to heed, so it switches the hint on even if the options did not.
    options.hint |= request.heedHints;
    Playthrough game(options, &stage);
    game.AwaitStage();
    game.BeginPlay();
    // One game plays up to the span, and copies of it play each way on from there.
    std::optional<HintWaits> waits;
    // Measured in a copy, because that plays the route through and this game must stay at its
    // start.
    if (request.heedHints)
        waits = ReadWaits(PlayInCopy(game, [&](Playthrough& copy) { return Write(MeasureHintWaits(copy, route)); }));
    // The span is counted from the tap's own moment, which for a tap with a cue this game shows.
    const Route pinned = Pinned(route, MomentsOf(game, route));
    const Tap& tap = pinned.taps[index];
    if (options.hint) {
        const std::vector<Stretch> marked = ReadStretches(PlayInCopy(game, [&](Playthrough& copy) {
            return Write(MarkerStretches(copy, pinned, index, tap.seconds + request.seconds.second));
        }));
        Report({{"tap", request.tap}, {"marker_stands", StretchesToJson(marked)}});
    }

    // Taps that keep their times keep their order too.
    const float earliest = index > 0 ? pinned.taps[index - 1].seconds + Time::kFrame : 0;
    // Given the waits, the later taps are timed after this one, so only the tap before bounds it.
    // Otherwise, between neighbours at 2 and 3 seconds it may move to within a frame of either.
    const float latest = !waits && index + 1 < route.taps.size() ? pinned.taps[index + 1].seconds - Time::kFrame
                                                                 : std::numeric_limits<float>::max();
    std::vector<float> moments;
    for (const float shift : Steps(request.seconds, request.secondsStep)) {
        const float moment = tap.seconds + shift;
        if (moment >= earliest && moment <= latest) moments.push_back(moment);
    }
    // If no moment is left, the game stays where it is, and each offset still gets a summary, with
    // no wins.
    const size_t made =
        moments.empty() ? 0 : PlayRoute(game, Before(pinned, index), {.maxSeconds = moments.front() - kLeadSeconds});
    for (const float dx : Steps(request.dx, request.pixelStep)) {
        for (const float dy : Steps(request.dy, request.pixelStep)) {
            // Each offset goes through the moments in a copy of its own, since time cannot go back.
            const std::string outcomes = PlayInCopy(game, [&](Playthrough& here) {
                std::string names;
                // Each offset's copy counts on from the same tap, and the count rises as that copy
                // moves from moment to moment.
                size_t hereMade = made;
                for (const float moment : moments) {
                    // The log keeps growing over the moments, so the difference is what this one
                    // added.
                    const size_t logged = here.Errors().size();
                    const Outcome outcome =
                        PlayShiftedInCopy(here, hereMade, route, {index, moment, {dx, dy}}, waits ? &*waits : nullptr);
                    names += fmt::format("{} {}\n", NameOf(outcome), here.Errors().size() - logged);
                }
                return names;
            });
            std::istringstream lines(outcomes);
            std::vector<std::pair<float, Outcome>> results;
            for (const float moment : moments) {
                std::string name;
                size_t logged = 0;
                // Lines are in the order of the moments. If the text runs out, the name stays
                // empty and counts as no outcome.
                lines >> name >> logged;
                const Outcome outcome = name == "WIN" ? Outcome::Win : name == "LOSE" ? Outcome::Lose : Outcome::None;
                results.emplace_back(moment, outcome);
                Report({{"tap", request.tap},
                        {"seconds", Rounded(moment)},
                        {"dx", dx},
                        {"dy", dy},
                        {"outcome", NameOf(outcome)},
                        {"errors", logged}});
            }
            const std::vector<Stretch> wins = WinningStretches(results);
            Json summary{{"tap", request.tap},
                         {"at", Rounded(tap.seconds)},
                         {"dx", dx},
                         {"dy", dy},
                         {"wins", StretchesToJson(wins)}};
            for (const Stretch& stretch : wins) {
                // The tap's own moment need not be among those tried, so each stretch is widened
                // by half a step. With steps of 0.1 and a tap at 5, wins from 5.04 to 5.3 count as
                // around it, and "early" is then -0.04.
                const float slack = request.secondsStep / 2;
                if (stretch.from - slack > tap.seconds || stretch.to + slack < tap.seconds) continue;
                summary["early"] = Rounded(tap.seconds - stretch.from);
                summary["late"] = Rounded(stretch.to - tap.seconds);
            }
            Report(summary);
        }
    }
    // Tells whether errors were logged, not whether anything was won.
    return game.Errors().empty();
}
