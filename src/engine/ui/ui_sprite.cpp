/*
 * Gives the widget its art's size, or zero for an unknown sprite.
 */
#include "engine/ui/ui_sprite.h"

#include "engine/ui/sprite_art.h"

Vec2 UISprite::ContentSize() const {
    const SpriteArt* art = SpriteArt::Find(_sprite);
    return art ? art->size : Vec2{};
}

REGISTER_COMPONENT(UISprite)
