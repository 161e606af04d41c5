#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "interface/skins/skin.h"

class SkinBooth;

/// Shows a live figure in a skin, on the `UITexture` of its object.
class SkinCamera final : public Component {
public:
    void Active(bool active);
    /// With no skin the preview stays as it is.
    void ChangeSkin(const SkinRef& skin);

private:
    /// Placed when first needed, since most attempts at a stage show no preview.
    Ref<SkinBooth> Booth();

    Template _boothTemplate;
    FIELDS(_boothTemplate)

    Ref<SkinBooth> _booth;
};
