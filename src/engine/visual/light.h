#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tintable.h"

enum class LightType { Directional, Point };

/// The sun, which shines along its object's +z and casts the shadows, or a lamp. Of several suns the last counts.
class Light final : public Component, public Tintable {
public:
    LightType Type() const { return _type; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

    Color Tint() const override { return _color; }
    void SetTint(Color color) override { _color = color; }

private:
    LightType _type = LightType::Point;
    Color _color{1, 0.955f, 0.87f};
    float _intensity = 1;
    /// Where a lamp's light ends.
    float _range = 8;
    FIELDS(_type, _color, _intensity, _range)
    CALLS(SetIntensity)
};
