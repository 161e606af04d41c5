/*
 * Places the booth on first use, feeds its camera to the texture, and hands out the same booth
 * afterwards.
 */
#include "interface/skins/skin_camera.h"

#include "engine/ui/ui_texture.h"
#include "interface/skins/skin_booth.h"
#include "interface/skins/skin_catalogue.h"

Ref<SkinBooth> SkinCamera::Booth() {
    if (!_booth) {
        _booth = SkinBooth::Place(_boothTemplate);
        Get<UITexture>()->SetSource(_booth->RenderCamera());
    }
    return _booth;
}

void SkinCamera::Active(bool active) {
    // Switching off a preview that has no booth must not place one.
    if (active || _booth) Booth()->Object()->SetActive(active);
}

void SkinCamera::ChangeSkin(const SkinRef& skin) {
    Booth()->Dress(SkinCatalogue::GetSkinObject(skin));
}

REGISTER_COMPONENT(SkinCamera)
