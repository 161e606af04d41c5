/*
 * Draws a tile from a shared skin record and passes taps to the shop. The look is set by calls, so
 * a changed record shows only after the setters run again.
 */
#include "interface/skins/skin_icon_widget.h"

#include "interface/hud/ui_manager.h"

void SkinIconWidget::SetSkinInfo(SkinRef skin) {
    _skinInfo = std::move(skin);
    // Selection comes first, because SetUnlocked sets the button by it.
    SetSelected(_skinInfo->Equipped);
    SetUnlocked(_skinInfo->Unlocked);
}

void SkinIconWidget::SetSelected(bool selected) {
    _selected = selected;
    SelectedFX(selected);
}

void SkinIconWidget::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    if (!_skinInfo) return;
    _iconSprite->SetSpriteName(unlocked ? _skinInfo->UnlockedIconName : _skinInfo->LockedIconName);
    SetButtonEnabled(unlocked);
}

void SkinIconWidget::OnSkinIconSelected() {
    Log::Debug("OnSkinIconSelected {}", _skinInfo->AssetName);
    if (!_selected) UIManager::Instance()->SkinManager()->SelectSkinIcon(this);
}

Routine SkinIconWidget::AnimateUnlock() {
    _particles->SetPosition(Object()->Position());
    Show(_particles);
    _tweenScale->Replay();
    co_await RealSeconds(0.375f);
    Hide(_particles);
    // The locked picture stays until the sparkles have gone.
    SetUnlocked(true);
}

REGISTER_COMPONENT(SkinIconWidget)
