#pragma once

#include "engine/tween/tween_component.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_sprite.h"
#include "interface/skins/skin.h"

/// One skin's tile in the shop.
class SkinIconWidget final : public Component {
public:
    const SkinRef& SkinInfo() const { return _skinInfo; }
    void SetSkinInfo(SkinRef skin);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    /// How it is shown, which a developer's switch can set apart from what the player owns.
    bool Unlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked);
    bool ButtonEnabled() const { return _button->IsEnabled(); }
    /// The selected icon's button stays enabled.
    void SetButtonEnabled(bool enabled) { _button->SetEnabled(enabled || _selected); }

    /// Shows the frame of a selected icon without selecting it.
    void SelectedFX(bool shown) { _selectedSprite->SetActive(shown); }
    void PlayUnlockAnimation() { Start(AnimateUnlock()); }

    int PageIndex = 0;

private:
    void OnSkinIconSelected();
    Routine AnimateUnlock();

    Ref<UIButton> _button;
    Ref<SceneObject> _selectedSprite;
    Ref<UISprite> _iconSprite;
    /// Sparkles for as long as it is shown; the icons share it.
    Ref<SceneObject> _particles;
    Ref<ScaleTween> _tweenScale;
    FIELDS(_button, _selectedSprite, _iconSprite, _particles, _tweenScale)
    CALLS(OnSkinIconSelected, PlayUnlockAnimation)

    SkinRef _skinInfo;
    bool _selected = false;
    bool _unlocked = false;
};
