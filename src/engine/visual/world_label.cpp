#include "engine/visual/world_label.h"

void WorldLabel::Draw(DrawList& list) const {
    if (_text.empty()) return;
    DrawList::Card& card = list.cards.emplace_back(Placed(list.eye));
    card.text = _text;
    card.size = {0, _size};
    card.outline = _outline;
    // An outline keeps its own colour, so the letters' colour has to be painted in.
    if (_outline) card.textColor = std::exchange(card.tint, Color().WithAlpha(card.tint.a)).WithAlpha(1);
}

REGISTER_COMPONENT(WorldLabel)
