#include "interface/rewards/hint_box_manager.h"

#include "interface/hud/ui_manager.h"

void HintBoxManager::Show() {
    UIManager::Instance()->EndingManager()->HintBoxBackToGameClear();
}

REGISTER_COMPONENT(HintBoxManager)
