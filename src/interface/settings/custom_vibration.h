#pragma once

#include "core/vibration_type.h"

/// Haptic feedback, as far as the player's setting allows it.
class CustomVibration {
public:
    /// One short buzz.
    static void Vibrate();
    /// Marks the moments that deserve a finer pattern. No device plays those, so it never vibrates.
    static void Do(EVibrationType type, bool fallback = false);
};
