#pragma once

#include "engine/scene/component.h"

/// The base of components that fit their object, when created, to how much wider the screen is than a phone's.
class UIAdjuster : public Component {
public:
    /// The reference screens: 640 x 960 and 640 x 1136.
    enum class AspectRateType { iPhone4, iPhone5 };

    static constexpr float SCREEN_SIZE_DEFULT_WIDTH = 640;
    static constexpr float SCREEN_SIZE_DEFULT_HEIGHT = 960;
    static inline const Vec2 SCREEN_SIZE_DEFULT{SCREEN_SIZE_DEFULT_WIDTH, SCREEN_SIZE_DEFULT_HEIGHT};
    static inline const Vec2 SCREEN_SIZE_640_960{640, 960};
    static inline const Vec2 SCREEN_SIZE_640_1136{640, 1136};

    static bool IsIpad();

    /// The screen's width over its height, at the last adjustment.
    float CurrentAspectRate() const { return _currentAspectRate; }
    virtual void AdjustUI();

    void Created() override { AdjustUI(); }

protected:
    static float AspectRateOf(AspectRateType type);
    /// By what share the screen is wider than the reference; 0 when it is not.
    float WidthExcess(AspectRateType base) const;

private:
    float _currentAspectRate = 0;
};
