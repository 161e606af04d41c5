#include "engine/ui/ui_listener.h"
#include "engine/ui/ui_sprite.h"
#include "framework/saving/user_data.h"
#include "interface/fitting/multi_resolution_ui.h"
#include "interface/settings/custom_vibration.h"

namespace {

/// A button that shows a flag of the user's data as one of two sprites.
class SettingButton : public Component, public UIListener {
protected:
    void UpdateSprite(bool value) { Get<UISprite>()->SetSpriteName(value ? _strOnState : _strOffState); }

private:
    std::string _strOnState, _strOffState;
    FIELDS(_strOnState, _strOffState)
};

/// Mutes the music or the sound effects. "On" means muted.
class ButtonAudio final : public SettingButton {
    bool _isBtnMusic = true;
    FIELDS(_isBtnMusic)

    void Enabled() override { UpdateSprite(IsOn()); }

    void OnClick() override {
        SetState(!IsOn());
        UpdateSprite(IsOn());
    }

    bool IsOn() const { return _isBtnMusic ? UserData::IsMute() : UserData::IsMuteSE(); }
    void SetState(bool value) const { _isBtnMusic ? UserData::SetIsMute(value) : UserData::SetIsMuteSE(value); }
};

/// Switches vibration on and off, on a device that can vibrate.
class ButtonVibrate final : public SettingButton {
    void Enabled() override {
        if (MultiResolutionUI::IsSupportHaptic()) UpdateSprite(UserData::IsVibrate());
    }

    void OnClick() override {
        if (!MultiResolutionUI::IsSupportHaptic()) return;
        UserData::SetIsVibrate(!UserData::IsVibrate());
        CustomVibration::Vibrate();
        UpdateSprite(UserData::IsVibrate());
    }
};

REGISTER_COMPONENT(ButtonAudio)
REGISTER_COMPONENT(ButtonVibrate)

}  // namespace
