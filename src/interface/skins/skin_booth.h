#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "engine/visual/camera.h"
#include "engine/visual/skinned_renderer.h"

struct SkinObject;

/// A figure in front of a camera of his own, which the main camera does not see.
class SkinBooth final : public Component {
public:
    /// Places a template with this component on its root. It goes with the play scene.
    static Ref<SkinBooth> Place(const Template& booth) { return booth.Place()->Get<SkinBooth>(); }

    /// With no skin he stays as he is.
    void Dress(const SkinObject* skin);
    Ref<Camera> RenderCamera() const { return _renderCamera; }

private:
    Ref<Camera> _renderCamera;
    Ref<SkinnedRenderer> _meshRenderer;
    FIELDS(_renderCamera, _meshRenderer)
};
