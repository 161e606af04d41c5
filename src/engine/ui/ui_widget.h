#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/tintable.h"
#include "engine/ui/ui_rect.h"

class Camera;

/// A rectangle of the interface, in layout units; one to an object. Its alpha also fades everything below it.
class UIWidget : public Component, public Tintable {
public:
    /// An axis that fills the screen has the screen's size, and one left at 0 has the content's own.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }
    void SetFillsScreen(bool fills) { _fillWidth = _fillHeight = fills; }
    /// Goes back to the content's own size.
    virtual void MakePixelPerfect() { _size = {}; }

    /// The point of the rectangle that lies at the object's position: (0, 0) is bottom left, (1, 1) top right.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    UIRect LocalRect() const;

    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Color Tint() const override { return _color; }
    void SetTint(Color color) override { _color = color; }

    /// The camera whose texture it shows in place of any other content; usually absent.
    virtual Ref<Camera> Source() const { return {}; }

protected:
    virtual Vec2 ContentSize() const { return {}; }

private:
    Vec2 _size{};
    bool _fillWidth = false;
    bool _fillHeight = false;
    Vec2 _pivot{0.5f};
    Color _color;
    FIELDS(_size, _fillWidth, _fillHeight, _pivot, _color)
    CALLS(SetAlpha)
};
