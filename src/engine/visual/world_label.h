#pragma once

#include "engine/visual/card_renderer.h"

/// Shows a text in the world.
class WorldLabel final : public CardRenderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    void Draw(DrawList& list) const override;

private:
    std::string _text;
    /// The size of the type, in world units.
    float _size = 0.8f;
    std::optional<Color> _outline;
    FIELDS(_text, _size, _outline)
    CALLS(SetText)
};
