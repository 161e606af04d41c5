#pragma once

#include <optional>

#include "engine/base/math.h"

/// The primary pointer: the first finger or the left mouse button.
class Input {
public:
    /// The press began in this frame.
    static bool Pressed();
    static bool Released();
    static bool Held();
    /// The screen point; in the frame of a press or a release, where that happened.
    static Vec2 Position();
    /// Where a second finger is, while there is one. It presses nothing, and serves only for pinching.
    static std::optional<Vec2> SecondFinger();

    // Fed by the window, tests and tools. A frame takes at most one press or release from the queue.
    static void QueuePress(Vec2 point);
    static void QueueMove(Vec2 point);
    static void QueueRelease(Vec2 point);
    /// None when it lifts.
    static void SetSecondFinger(std::optional<Vec2> point);
};
