#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "engine/ui/ui_widget.h"

/// Shows a text, aligned by its pivot. Given a width, a longer text is set smaller or, if asked, wrapped.
class UILabel : public UIWidget {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    /// A font family; empty for the game's own faces, which cover English, Chinese and Japanese.
    const std::string& Font() const { return _font; }
    void SetFont(std::string family) { _font = std::move(family); }
    /// Extra room between letters and between lines.
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }
    bool Wraps() const { return _wrap; }
    void SetWraps(bool wrap) { _wrap = wrap; }

    float Outline() const { return _outline; }
    Color OutlineColor() const { return _outlineColor; }
    /// How much thicker the outline is below the letters.
    float Shadow() const { return _shadow; }

    /// A text is always set at its own size, and its width is only a limit.
    void MakePixelPerfect() override {}

private:
    std::string _text;
    int _fontSize = 32;
    FontName _font;
    Vec2 _spacing{};
    bool _wrap = false;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    float _shadow = 0;
    FIELDS(_text, _fontSize, _font, _spacing, _wrap, _outline, _outlineColor, _shadow)
    CALLS(SetText)
};
