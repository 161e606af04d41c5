#include "screens/screen_list.h"

#include <algorithm>

#include "core/game.h"
#include "core/game_manager.h"
#include "framework/consent/gdpr_controller.h"
#include "framework/names.h"
#include "platform/host/desktop_host.h"

namespace {

int PositionOf(int stage) {
    const std::vector<int>& order = CommonDefine::GetListStage();
    return static_cast<int>(std::ranges::find(order, stage) - order.begin()) + 1;
}

void Loading(ScreenDriver& game) {
    game.Open(4);
    Show(Scenes::FindObject(SceneName::GAME_UI)->FindDescendant("Loading"));
    game.Run(0.6f);
}

void Consent(ScreenDriver& game, int page) {
    game.Open(4);
    GDPRController::Instance()->ShowGDRPAtIndex(page);
    game.Run(0.4f);
}

void BoughtHint(ScreenDriver& game) {
    game.Play(4);
    game.Press("HintButton");
    game.Run(2);
}

void EmptyMagazine(ScreenDriver& game) {
    game.Play(4);
    while (GameManager::Instance()->CanShoot()) GameManager::Instance()->Shoot();
    game.Tap({5, 5});
}

void Settings(ScreenDriver& game) {
    game.Open(4);
    game.Press("SettingsButton");
    game.Press("SoundButton");
}

void Clear(ScreenDriver& game) {
    CommonDefine::SetRewardProgress(5);
    game.Win(128);
    game.Await("ClaimButton");
    game.Run(0.5f);
}

void SkinOffer(ScreenDriver& game) {
    CommonDefine::SetTotalCoin(12400);
    game.Win(4);
    game.Press("ClaimButton");
    game.Run(0.8f);
}

void GameOver(ScreenDriver& game) {
    game.Play(4);
    GameManager::Instance()->SetState(EGameState::LOSE);
    game.Run(0.5f);
}

void DeveloperPanel(ScreenDriver& game) {
    game.Open(4);
    Scenes::FindObject("Developer")->Send("OnUI");
}

/// The consent dialog, after those buttons.
auto Consent(std::vector<std::string> buttons) {
    return [buttons](ScreenDriver& game) {
        game.Open(4);
        Host::Answer("ShowGDRP");
        game.Run(0.5f);
        for (const std::string& button : buttons) game.Press(button);
    };
}

auto ReadyMade(const char* scene) {
    return [scene](ScreenDriver& game) {
        Game::Boot(std::make_shared<DesktopHost>(), scene);
        game.Run(2.5f);
    };
}

}  // namespace

const std::vector<ScreenShot>& AllScreenShots() {
    static const std::vector<ScreenShot> shots{
        {"loading", Loading},
        {"start", [](ScreenDriver& game) { game.Open(4); }},
        {"tutorial", [](ScreenDriver& game) { game.Play(1); }},
        {"note_one_target", [](ScreenDriver& game) { game.Open(PositionOf(50)); }},
        {"note_one_shot", [](ScreenDriver& game) { game.Open(PositionOf(73)); }},
        {"note_hint", [](ScreenDriver& game) { game.Play(PositionOf(5)); }},
        {"hint", BoughtHint},
        {"empty_magazine", EmptyMagazine},
        {"settings", Settings},
        {"clear", Clear},
        {"skin_offer", SkinOffer},
        {"game_over", GameOver},
        {"coming_soon", [](ScreenDriver& game) { game.Open(CommonDefine::MaxStage() + 1); }},
        {"consent_1", [](ScreenDriver& game) { Consent(game, 0); }},
        {"consent_2", [](ScreenDriver& game) { Consent(game, 1); }},
        {"consent_3", [](ScreenDriver& game) { Consent(game, 2); }},
        {"consent_4", [](ScreenDriver& game) { Consent(game, 3); }},
        {"developer", DeveloperPanel},
        {"consent", Consent({})},
        {"consent_details", Consent({"LearnMoreButton"})},
        {"consent_choices", Consent({"LearnMoreButton", "ChooseButton", "AdvertsSwitch"})},
        {"consent_refusal", Consent({"LearnMoreButton", "ChooseButton", "AdvertsSwitch", "ConfirmButton"})},
        {"consent_button",
         Consent({"LearnMoreButton", "ChooseButton", "AdvertsSwitch", "ConfirmButton", "SaveChoicesButton"})},
        {"title", ReadyMade(SceneName::TITLE)},
        {"mode_select", ReadyMade(SceneName::MODE_SELECT)},
        {"level_select", ReadyMade(SceneName::LEVEL_SELECT)},
        {"load", ReadyMade(SceneName::LOAD)},
        {"result", ReadyMade(SceneName::RESULT)},
    };
    return shots;
}
