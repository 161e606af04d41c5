/*
 * Turns elapsed time into a loop number and a share of that loop, and has the subclass show it.
 * `Advance` feeds `Seek` from the frame clock, while a sequence calls `Seek` directly. The first
 * `Seek` plans the start values; later ones cross the finished loops, show the current one and
 * make the callbacks. A callback may end the timeline, so `HasEnded` is checked again before going
 * on.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Loops beyond this many in one frame are skipped, so that a tiny endless loop cannot stall the game.
constexpr int kMostLoopsInAFrame = 16;

}  // namespace

void Timeline::Advance() {
    if (status != Status::Running) return;
    _elapsed += (unscaled ? Time::kFrame : Time::Delta()) * timeScale;
    if (_elapsed + kTolerance < delay) return;
    Seek(std::max(0.0, _elapsed - delay));
}

// With a duration of 2 and 3 loops, time 5 gives loop 2 at share 0.5. Time 6 is complete and shows
// loop 2 at share 1, not the start of a loop 3. A duration of 0 is complete at once and so is not
// divided by.
void Timeline::Seek(double time) {
    if (!_begun && !HasEnded()) Begin();
    if (HasEnded()) return;

    const bool complete = time + kTolerance >= Length();
    if (complete && _complete) return;

    const int lastLoop = loops == kEndless ? _loop : loops - 1;
    const double loopsPassed = complete ? 0 : std::min(time / duration, 1e9);
    const int loop = complete ? lastLoop : static_cast<int>(loopsPassed);
    CrossLoops(loop);
    ShowInLoop(complete ? 1 : loopsPassed - loop);
    if (!HasEnded()) Call(onUpdate);
    if (HasEnded()) return;

    _complete = complete;
    if (!complete) return;
    // Comes before `onComplete`, so that callback finds the tween already over. A nested one stays
    // open, because its sequence may seek it back.
    if (!nested) End();
    Call(onComplete);
}

void Timeline::Begin() {
    _begun = true;
    FixDuration();
    Plan();
    Call(onStart);
}

// `duration` holds a speed until here: a way of 10 at speed 5 becomes 2 seconds. Clearing
// `bySpeed` keeps it from being converted twice.
void Timeline::FixDuration() {
    if (!bySpeed || HasEnded()) return;
    bySpeed = false;
    duration = duration > 0 ? Plan() / duration : 0;
}

void Timeline::CrossLoops(int target) {
    if (target < _loop) _loop = target;
    // On the way from loop 0 to 100, `_loop` jumps to 84 and the last 16 are played.
    _loop = std::max(_loop, target - kMostLoopsInAFrame);
    while (_loop < target && !HasEnded()) {
        ShowInLoop(1);
        ++_loop;
        if (HasEnded()) return;
        if (loopStyle == LoopStyle::Restart) Return();
        if (loopStyle == LoopStyle::Incremental) NextLap();
    }
}

void Timeline::ShowInLoop(double share) {
    if (HasEnded()) return;
    if (loopStyle == LoopStyle::BackAndForth && _loop % 2 == 1) share = 1 - share;
    // A long sequence needs more precision than a curve has.
    const double progress = curve.IsStraight() ? share : curve.AtShare(static_cast<float>(share));
    Show(progress, loopStyle == LoopStyle::Incremental ? _loop : 0);
}

// Unlike `Forget`, this keeps the start values, so the next `Seek` does not call `onStart` again.
void Timeline::Rewind() {
    if (!_begun || HasEnded()) return;
    _loop = 0;
    _complete = false;
    Return();
}

void Timeline::Forget() {
    _loop = 0;
    _complete = false;
    _begun = false;
}

void Timeline::Pause() {
    if (status != Status::Running || nested) return;
    status = Status::Paused;
    Call(onPause);
}

double Timeline::Length() const {
    if (!(duration > 0)) return 0;
    return loops == kEndless ? std::numeric_limits<double>::infinity() : duration * loops;
}

bool Timeline::Call(Callback callback) {
    if (!callback) return true;
    bool returned = false;
    _maker->Guarded([&] {
        callback();
        returned = true;
    });
    return returned;
}

float PropertyTimeline::Plan() {
    _course = _planner(relative);
    return _course.length;
}

void PropertyTimeline::Show(double progress, int lap) {
    const ContinuousMotion motion;
    // Lap 2 at progress 0.25 writes 2.25, so a course must be able to carry on past 1.
    _course.write(static_cast<float>(progress + lap));
}

void PropertyTimeline::Return() {
    _course.write(0);
}

float NumberTimeline::Plan() {
    return std::abs(Last() - _from);
}

void NumberTimeline::Show(double progress, int lap) {
    const float value = std::lerp(_from, Last(), static_cast<float>(progress + lap));
    // A setter that failed would fail again in every frame.
    if (!Call([&] { _set(value); })) End();
}
