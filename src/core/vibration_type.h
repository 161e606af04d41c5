#pragma once

/// The kind of haptic feedback that is asked for.
enum class EVibrationType {
    VibrateSuperLight_Peek,
    VibrateLight_Pop,
    VibrateLightLong_Cancelled,
    Success,
    Failed,
    Warning,
    Selection,
};
