/*
 * Keeps tweens and calls in order of start and drives them from one clock. `Show` turns progress
 * into seconds and runs the items forward or back from the last time shown, with `_reached`
 * parting the items already passed from those to come. A restarting loop rewinds the nested
 * tweens; an incremental one makes them forget their start values.
 */
#include "engine/tween/sequence_timeline.h"

#include <algorithm>
#include <cmath>

namespace {

/// What an endless tween takes up in a sequence.
constexpr double kLongestItem = 1e7;

}  // namespace

void SequenceTimeline::Add(double time, std::shared_ptr<Timeline> tween) {
    tween->nested = true;
    // Placing needs a length in seconds, so a speed is converted now.
    tween->FixDuration();
    const double length = std::min(tween->Length(), kLongestItem);
    const double start = time + tween->delay;
    Place({start, std::move(tween), {}}, length);
}

void SequenceTimeline::Add(double time, Callback call) {
    Place({time, nullptr, std::move(call)}, 0);
}

void SequenceTimeline::AddInterval(float seconds) {
    // A tween joined next starts together with the gap, not after it.
    _lastInsertTime = duration;
    if (seconds > 0) duration += seconds;
}

// Searches only the items not yet reached, so one that is added late still gets its turn. Tweens
// of 1 and 3 seconds, both at time 0, make the duration 3 and not 4.
void SequenceTimeline::Place(Item item, double length) {
    _lastInsertTime = item.start;
    duration = std::max(duration, item.start + length);
    const auto ahead = _items.begin() + static_cast<std::ptrdiff_t>(_reached);
    _items.insert(std::ranges::upper_bound(ahead, _items.end(), item.start, {}, &Item::start), std::move(item));
}

void SequenceTimeline::Show(double progress, int) {
    const double time = progress * duration;
    const bool back = time < _time;
    _time = time;
    if (back) {
        RunBack();
    } else {
        RunForward();
    }
}

void SequenceTimeline::RunForward() {
    // By index, since a call may add items.
    for (size_t i = 0; i < _items.size() && _items[i].start <= _time + kTolerance && !HasEnded(); ++i) {
        const bool isNew = i >= _reached;
        // Raised before the call, so that an item the call adds lands after this one.
        _reached = std::max(_reached, i + 1);
        if (const std::shared_ptr<Timeline> tween = _items[i].tween) {
            tween->Seek(std::max(0.0, _time - _items[i].start));
        } else if (isNew) {
            Call(_items[i].call);
        }
    }
}

// Calls are not made on the way back, but they become due again. Going from 3 to 1 with items at
// 0, 1 and 2 leaves `_reached` at 1.
void SequenceTimeline::RunBack() {
    for (size_t i = _reached; i-- > 0 && !HasEnded();) {
        if (_items[i].start >= _time) _reached = i;
        if (const std::shared_ptr<Timeline> tween = _items[i].tween) {
            tween->Seek(std::max(0.0, _time - _items[i].start));
        }
    }
}

void SequenceTimeline::Return() {
    // Last first, so that a property that several tweens drive ends up at its earliest value.
    for (; _reached > 0; --_reached) {
        if (const std::shared_ptr<Timeline> tween = _items[_reached - 1].tween) tween->Rewind();
    }
    _time = 0;
}

void SequenceTimeline::NextLap() {
    for (const Item& item : _items) {
        if (item.tween) item.tween->Forget();
    }
    _reached = 0;
    _time = 0;
}

void SequenceTimeline::Forget() {
    Timeline::Forget();
    NextLap();
}

// A nested tween does not end by completing, so it is ended here.
void SequenceTimeline::End() {
    Timeline::End();
    for (const Item& item : _items) {
        if (item.tween) item.tween->End();
    }
}
