/*
 * Evaluates a curve that is either a named ease or a smooth line through keys, and reads both
 * forms from data. Slopes that the keys lack are worked out once, in the constructor, so Evaluate
 * can rely on them.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (!_keys[i].slope) _keys[i].slope = SlopeThrough(i);
    }
}

float Curve::SlopeThrough(size_t index) const {
    if (_keys.size() < 2) return 0;
    const auto slopeAfter = [this](size_t i) {
        // Needs rising times, which ReadField checks, or this divides by zero.
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    if (index == 0) return slopeAfter(0);
    if (index == _keys.size() - 1) return slopeAfter(index - 1);

    // The harmonic mean keeps each stretch between the values of its two keys.
    const float before = slopeAfter(index - 1);
    const float after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5. Where the values turn or run level the slope is 0, so a peak is
    // not overshot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return ::Evaluate(_ease, time);
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // The slopes are per unit of time while t runs from 0 to 1, hence the factor span.
    const float bend = span * t * (1 - t) * ((1 - t) * *from.slope - t * *next->slope);
    return std::lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

float Curve::AtShare(float share) const {
    // Keyed curves are scaled by the last key's time, so a share of 0 means time 0, even if the
    // first key is later.
    return Evaluate(_keys.empty() ? share : share * _keys.back().time);
}

void ReadField(const Data& data, Curve& curve, const Names&) {
    if (data.IsScalar()) {
        curve = Read<Ease>(data);
        return;
    }

    std::vector<Curve::Key> keys;
    for (const Data& item : data.Items()) {
        const auto numbers = Read<std::vector<float>>(item);
        if (numbers.size() < 2 || numbers.size() > 3) item.Fail("a key is [time, value] or [time, value, slope]");
        // Equal times are refused too, since slopes divide by the difference.
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("the times of a curve's keys must rise");
        keys.push_back({numbers[0], numbers[1]});
        if (numbers.size() == 3) keys.back().slope = numbers[2];
    }
    curve = Curve(std::move(keys));
}
