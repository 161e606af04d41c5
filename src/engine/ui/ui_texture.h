#pragma once

#include "engine/ui/ui_widget.h"
#include "engine/visual/camera.h"

/// Shows what a camera draws to its texture.
class UITexture : public UIWidget {
public:
    Ref<Camera> Source() const override { return _camera; }
    void SetSource(Ref<Camera> camera) { _camera = camera; }

private:
    Ref<Camera> _camera;
    OPTIONAL_FIELDS(_camera)
};
