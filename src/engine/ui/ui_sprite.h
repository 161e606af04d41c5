#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "engine/ui/ui_widget.h"

/// Shows a `SpriteArt`, multiplied by its colour. The sprite "pixel" gives a plain rectangle.
class UISprite : public UIWidget {
public:
    const std::string& SpriteName() const { return _sprite; }
    virtual void SetSpriteName(std::string name) { _sprite = std::move(name); }

protected:
    Vec2 ContentSize() const override;

private:
    ::SpriteName _sprite;
    FIELDS(_sprite)
    CALLS(SetSpriteName)
};
