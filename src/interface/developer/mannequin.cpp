#include "engine/visual/skinned_renderer.h"
#include "interface/skins/skin_catalogue.h"

namespace {

/// A figure that wears a skin and bears its name, for looking at skins side by side.
class Mannequin final : public Component {
    Ref<SkinnedRenderer> _skinned;
    /// A skin's asset name.
    std::string _skinOnject;
    FIELDS(_skinned, _skinOnject)

    void Created() override {
        if (!_skinOnject.empty()) SetSkin(_skinOnject);
    }

    void SetSkin(std::string assetName) {
        _skinOnject = std::move(assetName);
        Object()->SetName(_skinOnject);
        ApplySkin();
    }

    void ApplySkin() {
        SkinCatalogue::InitSkins();
        SkinCatalogue::ApplySkin(_skinned, SkinCatalogue::GetSkinObject(_skinOnject), 0);
    }

    CALLS(SetSkin, ApplySkin)
};

REGISTER_COMPONENT(Mannequin)

}  // namespace
