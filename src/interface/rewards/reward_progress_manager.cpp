#include "interface/rewards/reward_progress_manager.h"

#include "interface/hud/ui_manager.h"

void RewardProgressManager::Show() {
    UIManager::Instance()->EndingManager()->RewardProgressBackToGameClear();
}

REGISTER_COMPONENT(RewardProgressManager)
