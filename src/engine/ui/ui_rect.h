/*
 * Holds the rectangle arithmetic that layout, clipping and hit tests share.
 */
#pragma once

#include "engine/base/math.h"

/// A rectangle along the axes, with y upward.
struct UIRect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    // The lower edges belong to the rectangle and the upper ones do not, so a point on a shared
    // edge hits just one of two neighbours.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that do not meet give a result with max below min, so test Empty() before using
    // it.
    UIRect Intersection(const UIRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const UIRect& other) const { return !Intersection(other).Empty(); }
    bool operator==(const UIRect&) const = default;
};
