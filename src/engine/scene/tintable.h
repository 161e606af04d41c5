#pragma once

#include "engine/base/color.h"

/// A component whose colour and alpha tweens can drive: renderers, sprites, labels, panels.
class Tintable {
public:
    virtual Color Tint() const = 0;
    virtual void SetTint(Color color) = 0;

protected:
    ~Tintable() = default;
};
