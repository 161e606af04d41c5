/*
 * Fits scene objects to the screen's aspect rate. The base class measures width over height, and
 * the three components registered at the end turn it into a position, a scale or a camera size.
 * Created runs AdjustUI, and each override calls the base version before anything that depends on
 * the rate.
 */
#include "framework/layout/ui_adjuster.h"

#include <map>

#include "engine/device/device.h"
#include "engine/visual/camera.h"

bool UIAdjuster::IsIpad() {
    return Device::Model().find("iPad") != std::string::npos;
}

void UIAdjuster::AdjustUI() {
    _currentAspectRate = Screen::Size().x / Screen::Size().y;
}

float UIAdjuster::AspectRateOf(AspectRateType type) {
    static const std::map<AspectRateType, float> ASPECT_RATE_DICT = {
        {AspectRateType::iPhone4, SCREEN_SIZE_640_960.x / SCREEN_SIZE_640_960.y},
        {AspectRateType::iPhone5, SCREEN_SIZE_640_1136.x / SCREEN_SIZE_640_1136.y},
    };
    // Each enumerator needs an entry in the map, because at() throws std::out_of_range for a
    // missing one.
    return ASPECT_RATE_DICT.at(type);
}

float UIAdjuster::WidthExcess(AspectRateType base) const {
    // The 640 x 960 reference is 0.667, so a screen at 0.8 yields 0.8 / 0.667 - 1 = 0.2. A
    // narrower screen would come out negative and is held at 0.
    return std::max(_currentAspectRate / AspectRateOf(base) - 1, 0.0f);
}

namespace {

/// Moves an interface element further on wider screens.
class UIPositionAdjuster final : public UIAdjuster {
    AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
    Vec2 _baisisPos{};
    /// How far it would move on a screen twice as wide as the reference.
    Vec2 _moveDistance{};
    Vec2 _iPadBaisisPos{};
    FIELDS(_baseAspectRateType, _baisisPos, _moveDistance, _iPadBaisisPos)

    void AdjustUI() override {
        // The stored rate starts at 0, which would make the excess 0 on any screen, so it is
        // measured first.
        UIAdjuster::AdjustUI();
        const Vec2 place = IsIpad() ? _iPadBaisisPos : _baisisPos + WidthExcess(_baseAspectRateType) * _moveDistance;
        Object()->SetLocalPosition({place, Object()->LocalPosition().z});
    }
};

/// Scales an interface element on wider screens.
class UIScaleAdjuster final : public UIAdjuster {
    AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
    float _scalingValue = 0;
    float _iPadScale = 1;
    FIELDS(_baseAspectRateType, _scalingValue, _iPadScale)

    void AdjustUI() override {
        UIAdjuster::AdjustUI();
        // With no excess the factor is 1; an excess of 0.2 and a scaling value of 0.5 give 1.1.
        Object()->SetLocalScale(Vec3{IsIpad() ? _iPadScale : WidthExcess(_baseAspectRateType) * _scalingValue + 1});
    }
};

/// Keeps the width that an orthographic camera shows the same on every screen.
class CameraSizeAdjuster final : public UIAdjuster {
    float _basisCameraSize = 6;
    AspectRateType _basisAspectRateType = AspectRateType::iPhone5;
    FIELDS(_basisCameraSize, _basisAspectRateType)

    void AdjustUI() override {
        UIAdjuster::AdjustUI();
        // Size times aspect rate stays constant: 6 x 0.563 = 3.38, so a screen at 0.5 gets the
        // size 6.76. The current rate is the divisor and must already be measured.
        Get<Camera>()->SetOrthographicSize(AspectRateOf(_basisAspectRateType) * _basisCameraSize / CurrentAspectRate());
    }
};

REGISTER_COMPONENT(UIPositionAdjuster)
REGISTER_COMPONENT(UIScaleAdjuster)
REGISTER_COMPONENT(CameraSizeAdjuster)

}  // namespace
