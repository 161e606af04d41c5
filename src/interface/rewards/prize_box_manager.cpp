#include "interface/rewards/prize_box_manager.h"

#include "interface/hud/ui_manager.h"

void PrizeBoxManager::Show() {
    UIManager::Instance()->EndingManager()->PrizeBoxBackToGameClear();
}

REGISTER_COMPONENT(PrizeBoxManager)
