#pragma once

#include "engine/assets/asset_name.h"
#include "engine/visual/card_renderer.h"

/// Shows the picture sprites/<name>.svg in the world.
class SpriteRenderer final : public CardRenderer {
public:
    const std::string& Sprite() const { return _sprite; }
    /// An empty name shows nothing.
    void SetSprite(std::string name) { _sprite = std::move(name); }
    void SetSize(float width) { _size = width; }

    void Draw(DrawList& list) const override;

private:
    SpriteName _sprite;
    /// The width in world units; the height follows from the picture. With 0, 100 of its pixels make a unit.
    float _size = 0;
    FIELDS(_sprite, _size)
};
