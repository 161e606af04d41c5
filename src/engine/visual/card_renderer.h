#pragma once

#include "engine/scene/tintable.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/visual.h"

/// What world sprites and labels share: a flat, unlit picture centred on the object and read from -z.
class CardRenderer : public Visual, public Tintable {
public:
    Color Tint() const override { return _color; }
    void SetTint(Color color) override { _color = color; }

protected:
    /// A card with everything set but its picture and size.
    DrawList::Card Placed(const Pose& eye) const;

private:
    Color _color;
    /// Turns to the camera, keeping only the object's own turn about z.
    bool _facesCamera = false;
    /// Never hidden by the scene.
    bool _onTop = false;
    /// Of two cards, the one with the higher order is drawn later.
    int _order = 0;
    FIELDS(_color, _facesCamera, _onTop, _order)
};
