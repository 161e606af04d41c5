#include <cmath>
#include <limits>

#include "engine/time/time.h"
#include "playtest/commands.h"
#include "playtest/report.h"
#include "playtest/sweep.h"

namespace {

/// The values from `span.first` to `span.second`, `step` apart, counted so that no error builds up.
std::vector<float> Steps(std::pair<float, float> span, float step) {
    std::vector<float> values;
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
    const size_t index = request.tap - 1;
    const Tap& tap = route.taps[index];

    Playthrough::Options options = request.options;
    options.hint |= request.heedHints;
    const auto play = [&](const std::function<void(Playthrough&)>& how) {
        Playthrough game(options, &stage);
        game.AwaitStage();
        game.BeginPlay();
        how(game);
        return std::pair(game.Result(), game.Errors().size());
    };
    std::optional<HintWaits> waits;
    if (request.heedHints) play([&](Playthrough& game) { waits = MeasureHintWaits(game, route); });

    if (options.hint) {
        std::vector<Stretch> marked;
        play([&](Playthrough& game) {
            marked = MarkerStretches(game, route, index, tap.seconds + request.seconds.second);
        });
        Report({{"tap", request.tap}, {"marker_stands", StretchesToJson(marked)}});
    }

    // Taps that keep their times keep their order too.
    const float earliest = index > 0 ? route.taps[index - 1].seconds + Time::kFrame : 0;
    const float latest = !waits && index + 1 < route.taps.size() ? route.taps[index + 1].seconds - Time::kFrame
                                                                 : std::numeric_limits<float>::max();
    size_t errors = 0;
    for (const float dx : Steps(request.dx, request.pixelStep)) {
        for (const float dy : Steps(request.dy, request.pixelStep)) {
            std::vector<std::pair<float, Outcome>> outcomes;
            for (const float shift : Steps(request.seconds, request.secondsStep)) {
                const float moment = tap.seconds + shift;
                if (moment < earliest || moment > latest) continue;
                const auto [outcome, logged] = play([&](Playthrough& game) {
                    PlayRoute(game, route, Shifted(route, {index, moment, {dx, dy}}, waits ? &*waits : nullptr));
                });
                outcomes.emplace_back(moment, outcome);
                errors += logged;
                Report({{"tap", request.tap},
                        {"seconds", Rounded(moment)},
                        {"dx", dx},
                        {"dy", dy},
                        {"outcome", NameOf(outcome)},
                        {"errors", logged}});
            }
            const std::vector<Stretch> wins = WinningStretches(outcomes);
            Json summary{{"tap", request.tap},
                         {"at", Rounded(tap.seconds)},
                         {"dx", dx},
                         {"dy", dy},
                         {"wins", StretchesToJson(wins)}};
            for (const Stretch& stretch : wins) {
                const float slack = request.secondsStep / 2;
                if (stretch.from - slack > tap.seconds || stretch.to + slack < tap.seconds) continue;
                summary["early"] = Rounded(tap.seconds - stretch.from);
                summary["late"] = Rounded(stretch.to - tap.seconds);
            }
            Report(summary);
        }
    }
    return errors == 0;
}
