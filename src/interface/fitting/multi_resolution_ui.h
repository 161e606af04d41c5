#pragma once

#include "engine/scene/component.h"

/// Moves, stretches or re-spaces an element on tall screens and tablets, and tells other code the screen's shape.
class MultiResolutionUI final : public Component {
public:
    enum class SupportType { RaiseUpPositionY, RaiseDownForTopAnchor, SetScaleYBigger, HorizontalGridForiPad };

    /// What cameras widen to on a tall screen, in degrees.
    static constexpr float kTallFieldOfView = 70;

    /// How many times taller the screen is than 750 x 1334 at the same width.
    static float GetDeviceScale();
    /// Whether the screen is tall.
    static bool IsIPhoneX() { return GetDeviceScale() > 1.1f; }
    static bool IsIPad();
    static bool IsSupportHaptic() { return !IsIPad(); }

private:
    void FirstActive() override;

    SupportType _supportType = SupportType::RaiseUpPositionY;
    float _factorForIPhoneX = 1;
    float _topDownOffset = 58;
    FIELDS(_supportType, _factorForIPhoneX, _topDownOffset)
};
