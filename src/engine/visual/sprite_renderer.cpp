/*
 * Queues one card, placed with respect to the eye, unless the sprite name is empty.
 */
#include "engine/visual/sprite_renderer.h"

void SpriteRenderer::Draw(DrawList& list) const {
    if (_sprite.empty()) return;
    DrawList::Card& card = list.cards.emplace_back(Placed(list.eye));
    card.sprite = _sprite;
    card.size = {_size, 0};
}

REGISTER_COMPONENT(SpriteRenderer)
