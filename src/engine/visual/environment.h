#pragma once

#include "engine/scene/component.h"

/// Sky, haze and ambient light. The defaults are a clear day.
struct Atmosphere {
    Color sky{0.431f, 0.757f, 0.961f};
    /// Also the colour of the haze.
    Color horizon{0.894f, 0.961f, 1};
    Color skyLight{0.76f, 0.80f, 0.88f};
    Color groundLight{0.66f, 0.62f, 0.60f};
    /// How far behind its object haze begins, the depth after that at which it has half its thickness, and its limit.
    float hazeStart = 4;
    float hazeDepth = 40;
    float haze = 0.8f;
    /// Scenery behind `hazeStart` takes this share of one colour, which flattens it behind the action.
    float wash = 0.4f;
    Color washColor{0.78f, 0.89f, 0.96f};
};

/// The atmosphere of the scene. Where there is none, a clear day with its own sun stands in.
class Environment final : public Component {
public:
    /// The last live one.
    static Ref<Environment> Current();

    const Atmosphere& GetAtmosphere() const { return _air; }
    /// Puts out the sky and all but the faint ambient light that keeps a stage readable. The sun is a `Light`.
    void Darken();

private:
    Atmosphere _air;
    FieldGroup _fields{*this, [this](FieldList& fields) {
                           fields.Add("sky, horizon, skyLight, groundLight, hazeStart, hazeDepth, haze", _air.sky,
                                      _air.horizon, _air.skyLight, _air.groundLight, _air.hazeStart, _air.hazeDepth,
                                      _air.haze);
                           fields.Add("wash, washColor", _air.wash, _air.washColor);
                       }};
    CALLS(Darken)
};
