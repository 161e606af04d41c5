#pragma once

#include "engine/scene/component.h"

/// The base of debug overlays. A derived class says afresh in each `UpdateGUI` what is to be shown, and the items are
/// stacked down from the top left corner, over everything else, on a layout of `SCREEN_SIZE` stretched to the screen.
class TestUI : public Component {
public:
    static inline const Vec2 SCREEN_SIZE{640, 1136};

    void Created() override;
    void Frame() override;
    void Disabled() override { HideItemsFrom(0); }

protected:
    struct TextStyle {
        int fontSize = 0;
        bool wordWrap = false;
        Color color{0, 0, 0};
    };

    virtual void UpdateGUI() {}

    void Label(std::string text) { ShowItem(std::move(text), _labelStyle, false); }
    /// True in the frame in which it is pressed.
    bool Button(std::string text);

    TextStyle _labelStyle{.fontSize = 40, .wordWrap = true};
    TextStyle _buttonStyle{.fontSize = 30, .color = {1, 1, 1}};

private:
    Ref<SceneObject> ShowItem(std::string text, const TextStyle& style, bool isButton);
    void HideItemsFrom(int index);

    Ref<SceneObject> _items;
    int _itemCount = 0;
};
