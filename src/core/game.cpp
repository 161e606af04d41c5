/*
 * Boots in the order host, main manager, first scene, because the play scene's controller reads
 * the main manager while it is being created.
 */
#include "core/game.h"

#include "core/game_manager.h"
#include "framework/main_manager.h"
#include "framework/navigation/scene_navigator.h"

void Game::Boot(std::shared_ptr<Host> host, std::string firstScene) {
    Host::Install(std::move(host));
    MainManager::CreateSelf();
    SceneNavigator::Instance()->LoadScene(std::move(firstScene));
}

bool Game::IsStageReady() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->IsStageReady();
}
