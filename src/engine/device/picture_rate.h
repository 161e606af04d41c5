#pragma once

/// How fast pictures reach the screen. It comes from the wall clock, so it is only for showing: logic never reads it.
class PictureRate {
public:
    /// Pictures a second, going by the last one. With no window, that of the logic frames.
    static float Current();
    /// For the window: the time from the picture before to this one.
    static void Report(float seconds);
};
