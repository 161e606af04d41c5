#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_label.h"
#include "interface/skins/skin_catalogue.h"

/// The skin shop. It has no pages yet, and closes as soon as it is opened.
class SkinManager final : public Component, public SkinCatalogue {
public:
    /// Closing a shop that was opened from the clear screen goes on to the next stage.
    void Show(bool isFromGameClear);

private:
    void ToggleCheatUnlockSkins(Ref<UILabel> label);
    CALLS(ToggleCheatUnlockSkins)
};
