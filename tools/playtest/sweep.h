#pragma once

// A route with one of its taps moved, which measures how much leeway a tap has.

#include "engine/time/time.h"
#include "playtest/players.h"

struct Shift {
    size_t tap = 0;
    /// Its new moment, since play began.
    float seconds = 0;
    Vec2 pixels{};
};

/// A span of time since play began, both ends included.
struct Stretch {
    float from = 0;
    float to = 0;
};

/// How a player who heeds the hint times each tap: how long, when the route made it, its marker had stood, counted
/// from when it came or from the tap before, whichever was later. None for a tap on which no marker stood then.
using HintWaits = std::vector<std::optional<float>>;

/// Whether a hint marker stands where the tap would land now.
bool MarkerStandsOn(const Tap& tap);

/// Which of the taps a hint marker stands on now. A marker counts for the taps nearest to it within reach, so that one
/// beside another tap's target does not mark that one too.
std::vector<bool> MarkedTaps(const std::vector<Tap>& taps);

/// A way in which a player who taps only where the hint's markers stand has made a route's taps, and its outcome.
struct Followed {
    /// The route's taps, by index, in the order made. Shorter than the route if no marker stood on the rest.
    std::vector<size_t> order;
    Outcome outcome = Outcome::None;
};

/// Plays on, from the start tap, as a player who taps only where and when the markers stand: each time the markers of
/// several of the route's taps come, each of them is tried as the next tap, made once its marker has stood as long as
/// the route's waits say, or at the last moment that it stands if it goes before. Taps at the same point are one. A
/// tap's marker is looked for until `patience` seconds after the latest of the route's moments of the taps left, and
/// each way is played to its end in a copy of the game.
std::vector<Followed> FollowMarkers(Playthrough& game, const Route& route, const HintWaits& waits, float patience);

/// What the taps of one run have seen of their markers so far.
struct Heeding {
    /// The next tap's marker has stood since then, counted in the moments at which presses are taken.
    std::optional<float> since;
    float lastTap = 0;

    /// Follows the next tap's marker, and returns how long it has stood since it came or since the tap before.
    std::optional<float> Watch(const Tap& tap, float taken);
    void Tapped(float taken);
};

/// Notes the waits of a route that is played with the hint bought and with no slips, frame by frame, as it decides
/// when each tap is due just as the route would.
class HintWaitMeter {
public:
    explicit HintWaitMeter(const Route& route);
    /// For `RouteOptions::isDue`.
    bool IsDue(size_t index, float taken, std::optional<float> moment);
    const HintWaits& Waits() const { return _waits; }

private:
    const Route& _route;
    HintWaits _waits;
    Heeding _heeding;
};

/// Plays the route, which should have the hint bought, and notes the waits.
HintWaits MeasureHintWaits(Playthrough& game, const Route& route);

/// Makes the taps before the shifted one as the route does, and that one at its moment and offset. Later taps keep
/// their times or, given the waits, are each made as a player who heeds the markers would make it.
RouteOptions Shifted(const Route& route, const Shift& shift, const HintWaits* waits = nullptr);

/// How long before a tap's moment a game stops for copies to go on from it: more than the frame and a half by which a
/// press is queued ahead of its moment, so that the copy makes it.
inline constexpr float kLeadSeconds = 2 * Time::kFrame;

/// Plays the game on, with the route's taps before the shifted one, to just before its moment, and lets a copy of the
/// process play the rest of the route from there as `Shifted` says. Returns the copy's outcome; the errors that it
/// logged are logged here. `made` counts the taps that the game has made.
Outcome PlayShiftedInCopy(Playthrough& game, size_t& made, const Route& route, const Shift& shift,
                          const HintWaits* waits = nullptr);

/// Plays the route's taps before `tap`, of which `made` have been made, holds that one back, and notes when its marker
/// stands, until `until`.
std::vector<Stretch> MarkerStretches(Playthrough& game, const Route& route, size_t tap, float until, size_t made = 0);

/// Each tap's moment, as the route makes it in this game from the start tap on, which a copy plays out when a tap has a
/// cue. None for a tap that is not reached.
std::vector<std::optional<float>> MomentsOf(Playthrough& game, const Route& route);

/// The route with each tap that has a cue made at its moment instead, or at `never` if it has none, which by default is
/// when a route's time is up. In the game that gave the moments it plays just as the route does, and unlike the route
/// it can be stopped and played on anywhere.
Route Pinned(const Route& route, const std::vector<std::optional<float>>& moments,
             float never = RouteOptions{}.maxSeconds);

/// The route's taps before `tap`.
Route Before(const Route& route, size_t tap);

// To pass them from a copy of the game to the original.
std::string Write(const std::vector<Stretch>& stretches);
std::vector<Stretch> ReadStretches(const std::string& text);
std::string Write(const HintWaits& waits);
HintWaits ReadWaits(const std::string& text);

/// The ends of the stretches, and moments about `spacing` apart inside them.
std::vector<float> MomentsWithin(const std::vector<Stretch>& stretches, float spacing);
/// At most `most` of the values, spread evenly over them, the first and the last included.
std::vector<float> Thinned(const std::vector<float>& values, size_t most);

/// The stretches of consecutive moments whose outcome was a win. `moments` are in order.
std::vector<Stretch> WinningStretches(const std::vector<std::pair<float, Outcome>>& moments);
