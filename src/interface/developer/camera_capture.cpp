#include <filesystem>

#include "engine/device/device.h"
#include "engine/visual/photos.h"
#include "engine/visual/skinned_renderer.h"
#include "interface/skins/skin_catalogue.h"

namespace {

/// Dresses a figure in a skin and saves a camera's picture of him below the data folder.
class CameraCapture final : public Component {
    /// A skin's asset name.
    std::string _skin;
    Ref<Camera> _useCamera;
    std::string _localSavePath, _imageName;
    Ref<SkinnedRenderer> _skinnedMesh;
    FIELDS(_skin, _useCamera, _localSavePath, _imageName)
    /// Without it, a skin is only named.
    OPTIONAL_FIELDS(_skinnedMesh)

    void Created() override {
        if (!_skin.empty()) SetSkin(_skin);
    }

    void SetSkin(std::string assetName) {
        SkinCatalogue::InitSkins();
        SkinCatalogue::ApplySkin(_skinnedMesh, SkinCatalogue::GetSkinObject(assetName), 0);
        _imageName = _skin = std::move(assetName);
    }

    void Capture() {
        const auto file = (std::filesystem::path(_localSavePath) / (_imageName + ".png")).lexically_normal();
        if (Device::DataFolder().empty() || file.is_absolute() || *file.begin() == "..") {
            return Log::Error("Cannot save {}: a capture must lie inside the data folder", file.string());
        }
        Photos::Request({_useCamera, Device::DataFolder() / file});
    }

    CALLS(SetSkin, Capture)
};

REGISTER_COMPONENT(CameraCapture)

}  // namespace
