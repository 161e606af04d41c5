#include "engine/ui/ui_sprite.h"
#include "interface/skins/skin_booth.h"
#include "interface/skins/skin_catalogue.h"

namespace {

/// A sprite that also answers to the names of the skins, with a portrait taken of the skin's model.
class SkinSprite final : public UISprite {
    Template _boothTemplate;
    FIELDS(_boothTemplate)

    Ref<SkinBooth> _booth;
    bool _showsSkin = false;

    void SetSpriteName(std::string name) override {
        const SkinObject* skin = SkinCatalogue::GetSkinObject(name);
        UISprite::SetSpriteName(std::move(name));
        _showsSkin = skin != nullptr;
        if (!_showsSkin) return;
        if (!_booth) _booth = SkinBooth::Place(_boothTemplate);
        _booth->Dress(skin);
    }

    Ref<Camera> Source() const override { return _showsSkin && _booth ? _booth->RenderCamera() : nullptr; }
    Vec2 ContentSize() const override { return Source() ? Source()->PixelSize() : UISprite::ContentSize(); }
    void Destroyed() override { Destroy(_booth ? _booth->Object() : nullptr); }
};

REGISTER_COMPONENT(SkinSprite)

}  // namespace
