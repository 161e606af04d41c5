#include "interface/skins/skin_manager.h"

#include "core/common_define.h"
#include "core/game_manager.h"
#include "interface/hud/ui_manager.h"

void SkinManager::Show(bool isFromGameClear) {
    if (isFromGameClear) return GameManager::Instance()->Retry();
    const Ref<UIManager> display = UIManager::Instance();
    display->Start(display->SkinToMainMenu());
}

void SkinManager::ToggleCheatUnlockSkins(Ref<UILabel> label) {
    CommonDefine::SetCheatUnlockAllSkins(!CommonDefine::CheatUnlockAllSkins());
    CommonDefine::SetCheatEquippedSkin(nullptr);
    label->SetText(CommonDefine::CheatUnlockAllSkins() ? "All Skin\nON" : "All Skin\nOFF");
}

REGISTER_COMPONENT(SkinManager)
