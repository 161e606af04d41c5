#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/tween/ease.h"

/// A value over time: a standard ease, or a smooth line through keys. The default runs straight from (0, 0) to (1, 1).
/// In data: an ease's name, or a list of `[time, value]`, each with an optional slope as a third number.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// When absent it follows from the neighbouring keys, and peaks are not overshot.
        std::optional<float> slope;
    };

    Curve() = default;
    Curve(Ease ease) : _ease(ease) {}
    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys);

    /// Before the first key and after the last, the value of that key.
    float Evaluate(float time) const;
    /// The curve stretched over the time from 0 to 1, as a tween uses it.
    float AtShare(float share) const;
    bool IsStraight() const { return _keys.empty() && _ease == Ease::Linear; }

private:
    float SlopeThrough(size_t index) const;

    Ease _ease = Ease::Linear;
    std::vector<Key> _keys;
};

void ReadField(const Data& data, Curve& curve, const Names&);
