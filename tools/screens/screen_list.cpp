/*
 * Lists the screens that can be pictured, each with the steps that bring the game there.
 * AllScreenShots pairs a name with a function that takes a ScreenDriver, and some entries add a
 * function that prepares a save folder. Longer routes build on shorter ones, as MeterChoice does
 * on MeterOffer. Coins, skins and meter progress are set before the driver opens the game, because
 * booting comes first in Open.
 */
#include "screens/screen_list.h"

#include <algorithm>
#include <fstream>

#include "core/game.h"
#include "core/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "framework/names.h"
#include "interface/hud/ui_manager.h"
#include "platform/host/desktop_host.h"

namespace {

// Turns a stage number into its position, counted from 1: in the order 7, 5, 9 stage 5 has
// position 2. A stage that is not in the list gives one more than the list's size.
int PositionOf(int stage) {
    const std::vector<int>& order = CommonDefine::GetListStage();
    return static_cast<int>(std::ranges::find(order, stage) - order.begin()) + 1;
}

// Open returns only when the stage is ready, so the loading display is shown again by hand.
void Loading(ScreenDriver& game) {
    game.Open(4);
    Show(Scenes::FindObject(SceneName::GAME_UI)->FindDescendant("Loading"));
    game.Run(0.6f);
}

// The address is worked out from position 31, the same one that is opened, and it is given no
// content before Open asks for the stage.
void MissingStage(ScreenDriver& game) {
    Resources::Provide("stages/" + CommonDefine::StageAddress(CommonDefine::GetStageIndexByOrder(31)), std::nullopt);
    game.Open(31);
}

void BoughtHint(ScreenDriver& game) {
    game.Play(4);
    game.Press("HintButton");
    game.Run(2);
}

// Shoots through GameManager until it allows no more, so no aiming is needed; the tap then comes
// with the magazine already empty.
void EmptyMagazine(ScreenDriver& game) {
    game.Play(PositionOf(5));
    while (GameManager::Instance()->CanShoot()) GameManager::Instance()->Shoot();
    game.Tap({5, 5});
}

void Settings(ScreenDriver& game) {
    game.Open(4);
    game.Press("SettingsButton");
    game.Press("SoundButton");
}

// Progress 5 leads to the plain ClaimButton, whereas MeterOffer sets 9 and waits for
// DeclineOfferButton instead.
void Clear(ScreenDriver& game) {
    CommonDefine::SetRewardProgress(5);
    game.Win(27);
    game.Await("ClaimButton");
    game.Run(0.5f);
}

void SkinOffer(ScreenDriver& game) {
    CommonDefine::SetTotalCoin(12400);
    game.Win(4);
    game.Press("ClaimButton");
    game.Run(0.8f);
}

void OpenPrizeRoom(ScreenDriver& game) {
    game.Win(10);
    game.Await("OpenButton1");
    game.Run(0.5f);
}

/// The skin is won, and the coins of a second chest are on their way.
void OpenedChests(ScreenDriver& game) {
    OpenPrizeRoom(game);
    game.Press("OpenButton0");
    game.Press("OpenButton1");
    game.Run(0.5f);
    // The button becoming clickable marks the end of the opening; the two seconds after it are for
    // what still moves.
    game.Await("LeaveRoomButton");
    game.Run(2);
}

// Unlocks Skin_1 up to Skin_count and equips the last, so 3 equips Skin_3. The count must be at
// least 1, since back() needs a name in the list.
void OwnSkins(int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(fmt::format("Skin_{}", number));
    CommonDefine::SetUnlockedSkins(names);
    CommonDefine::SetEquippedSkin(names.back());
}

// The skins must be in place before OpenPrizeRoom, which boots the game and wins the stage.
void CoinsAsTopPrize(ScreenDriver& game) {
    OwnSkins(45);
    OpenPrizeRoom(game);
}

void MeterOffer(ScreenDriver& game) {
    CommonDefine::SetRewardProgress(9);
    game.Win(4);
    game.Await("DeclineOfferButton");
    game.Run(0.5f);
}

void MeterChoice(ScreenDriver& game) {
    MeterOffer(game);
    game.Press("GetOfferButton");
    game.Await("LaterButton");
    game.Run(0.5f);
}

// Waits for the normal ending to offer its ClaimButton, then asks the ending manager for the box
// directly, so the picture does not depend on the game choosing to show it.
void HintBox(ScreenDriver& game) {
    game.Win(11);
    game.Await("ClaimButton");
    game.Run(0.5f);
    UIManager::Instance()->EndingManager()->ShowHintBox();
    game.Await("DeclineHintBoxButton");
    game.Run(0.8f);
}

void OpenedHintBox(ScreenDriver& game) {
    HintBox(game);
    game.Press("OpenHintBoxButton");
    game.Run(3.2f);
}

// Coins grow with the skins owned: 1 skin gives 0 coins and 7 give 2100. Each further page is one
// press of NextPageButton, which waits until that button can be clicked again.
void Shop(ScreenDriver& game, int ownedSkins, int pagesOnwards = 0) {
    OwnSkins(ownedSkins);
    CommonDefine::SetTotalCoin(350 * (ownedSkins - 1));
    game.Open(4);
    game.Press("ShopButton");
    for (int page = 0; page < pagesOnwards; ++page) game.Press("NextPageButton");
    game.Run(1.5f);
}

void LevelSelect(ScreenDriver& game) {
    game.Open(4);
    GameManager::Instance()->ReloadScene();
    game.Run(2);
}

// Uses Play and not Open, so that the start tap is made before the state changes to LOSE.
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
    // The list is captured by value because the returned function stays in the table long after
    // this call has ended.
    return [buttons](ScreenDriver& game) {
        game.Open(4);
        Host::Answer("ShowGDRP");
        game.Run(0.5f);
        for (const std::string& button : buttons) game.Press(button);
    };
}

/// A save that is no database: start-up keeps it aside and says so.
std::filesystem::path DamagedSave(const std::filesystem::path& empty) {
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the game opens it.
    std::ofstream(empty / Store::kFileName) << "this is no database";
    return empty;
}

/// A save whose coins are a word: the coins alone start afresh, and the note says so.
std::filesystem::path DamagedValueSave(const std::filesystem::path& empty) {
    StoreFile(empty / Store::kFileName).Write({{"total_coin", "lots"}});
    return empty;
}

/// A save folder that cannot be made, for nobody can make a folder inside a file.
std::filesystem::path UnwritableSave(const std::filesystem::path& empty) {
    std::ofstream(empty / "file") << "";
    return empty / "file" / "saves";
}

// Shared by the three screens with a prepared save; only the save function of the entry makes them
// differ.
void SaveNote(ScreenDriver& game) {
    game.Open(4);
    game.Run(1);
}

// Boots straight into a scene instead of a stage, so a fixed 2.5 seconds replaces the wait in
// Open. Only the pointer is captured, so the scene name must live as long as the table.
auto ReadyMade(const char* scene) {
    return [scene](ScreenDriver& game) {
        Game::Boot(std::make_shared<DesktopHost>(), scene);
        game.Run(2.5f);
    };
}

}  // namespace

const std::vector<ScreenShot>& AllScreenShots() {
    // Built once, on the first call, so references to the entries stay valid. Names must be unique
    // and fit for a file name: they are the choices on the command line, and two alike would write
    // to the same PNG.
    static const std::vector<ScreenShot> shots{
        {"loading", Loading},
        {"start", [](ScreenDriver& game) { game.Open(4); }},
        {"missing_stage", MissingStage},
        {"save_damaged", SaveNote, DamagedSave},
        {"save_value_damaged", SaveNote, DamagedValueSave},
        {"not_saving", SaveNote, UnwritableSave},
        {"tutorial", [](ScreenDriver& game) { game.Play(1); }},
        {"note_one_target", [](ScreenDriver& game) { game.Open(PositionOf(50)); }},
        {"note_one_shot", [](ScreenDriver& game) { game.Open(PositionOf(218)); }},
        {"note_hint", [](ScreenDriver& game) { game.Play(PositionOf(5)); }},
        {"hint", BoughtHint},
        {"empty_magazine", EmptyMagazine},
        {"settings", Settings},
        {"clear", Clear},
        {"skin_offer", SkinOffer},
        {"prize_room", OpenPrizeRoom},
        {"prize_room_opened", OpenedChests},
        {"prize_room_coins", CoinsAsTopPrize},
        {"meter_offer", MeterOffer},
        {"meter_choice", MeterChoice},
        {"hint_box", HintBox},
        {"hint_box_opened", OpenedHintBox},
        {"shop", [](ScreenDriver& game) { Shop(game, 7); }},
        {"shop_new_player", [](ScreenDriver& game) { Shop(game, 1); }},
        {"shop_closed_tier", [](ScreenDriver& game) { Shop(game, 3, 1); }},
        {"shop_prize_room", [](ScreenDriver& game) { Shop(game, 27); }},
        {"shop_special", [](ScreenDriver& game) { Shop(game, 45); }},
        {"game_over", GameOver},
        {"coming_soon", [](ScreenDriver& game) { game.Open(CommonDefine::MaxStage() + 1); }},
        {"developer", DeveloperPanel},
        {"level_select", LevelSelect},
        {"consent", Consent({})},
        {"consent_details", Consent({"LearnMoreButton"})},
        {"consent_choices", Consent({"LearnMoreButton", "ChooseButton", "AdvertsSwitch"})},
        {"consent_refusal", Consent({"LearnMoreButton", "ChooseButton", "AdvertsSwitch", "ConfirmButton"})},
        {"consent_button",
         Consent({"LearnMoreButton", "ChooseButton", "AdvertsSwitch", "ConfirmButton", "SaveChoicesButton"})},
        {"title", ReadyMade(SceneName::TITLE)},
        {"mode_select", ReadyMade(SceneName::MODE_SELECT)},
        {"load", ReadyMade(SceneName::LOAD)},
        {"result", ReadyMade(SceneName::RESULT)},
    };
    return shots;
}
