#pragma once

// The ways in which the tool plays a stage whose play has begun.

#include "playtest/aim.h"
#include "playtest/playthrough.h"

/// How far a person's taps are off, one entry for each tap of a route. Empty: not at all.
struct Slip {
    static constexpr float kSeconds = 0.12f;
    static constexpr float kPixels = 12;

    /// Drawn so that the limits themselves come up often.
    static std::vector<Slip> Draw(const Route& route, uint64_t seed);

    float seconds = 0;
    Vec2 pixels{};
};

struct RouteOptions {
    float maxSeconds = Route::kLongestRun;
    std::vector<Slip> slips;
    /// Called with each tap's index just before it is made, and with no aim if its target is not there.
    std::function<void(size_t index, const std::optional<Aim>& aim)> beforeTap;
    /// Decides instead of the route's times and the slips whether the next tap is made now. It is asked each frame,
    /// with the moment at which a press made now is taken, and the tap's own moment once that is known.
    std::function<bool(size_t index, float taken, std::optional<float> moment)> isDue;
    /// The taps before it have been made already.
    size_t firstTap = 0;
    /// If given, notes each tap's own moment, without its slip, as it becomes known.
    std::vector<std::optional<float>>* moments = nullptr;
};

/// Makes the taps, each at its moment and slip: its seconds, or for a tap with a cue the first frame from the tap
/// before on in which the watched object is inside the box, and then its `after`. Stops at the outcome or when the time
/// is up. Returns how many of them have been made. It stops before it would make one, so a game that it leaves at
/// `maxSeconds` plays on from there as if it had not stopped, except that a cue seen before then is looked for again.
size_t PlayRoute(Playthrough& game, const Route& route, const RouteOptions& options = {});

/// Presses at random for that long: anywhere, on what can be shot, and on buttons, through retries and result screens.
void PlayMonkey(Playthrough& game, uint64_t seed, float seconds);
