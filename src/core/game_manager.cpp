/*
 * Runs a play scene from loading to result. `Created` adds the interface scene and loads the stage
 * beside it; whichever way the stage arrives, `LoadStageDone` joins the two and sets
 * `_isStageReady`. `SetState` takes the outcome and hands it to `EndStage`, which starts the
 * result screen and, on a win, the preload of the next stage. The main manager holds that preload
 * until the next scene's controller picks it up.
 */
#include "core/game_manager.h"

#include "core/vibration_type.h"
#include "engine/fracture/fracture.h"
#include "engine/system.h"
#include "engine/tween/tween.h"
#include "engine/visual/camera.h"
#include "framework/audio/bgm_manager.h"
#include "framework/audio/se_manager.h"
#include "framework/main_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/utility/component_extentsion.h"
#include "interface/hud/ui_manager.h"
#include "interface/results/ending_manager.h"
#include "interface/settings/custom_vibration.h"
#include "interface/skins/skin_manager.h"

REGISTER_COMPONENT(GameManager)

namespace {

/// Game seconds for which the loading cover stays up when there is no stage to load.
constexpr float kMissingStageDelay = 0.2f;

struct ControlSetting {
    EControlType controlType = EControlType::TYPE_1;
};

bool IsPastTheEnd() {
    return CommonDefine::CurrentStage() > CommonDefine::MaxStage();
}

std::string AddressAt(int position) {
    return CommonDefine::StageAddress(CommonDefine::GetStageIndexByOrder(position));
}

bool IsInterfaceLoaded() {
    return static_cast<bool>(UIManager::Instance());
}

bool IsInterfaceGone() {
    return !Scenes::IsLoaded(SceneName::GAME_UI);
}

}  // namespace

EControlType GameManager::ControlType() {
    return PerRun<ControlSetting>().controlType;
}

void GameManager::SetControlType(EControlType type) {
    PerRun<ControlSetting>().controlType = type;
    OnControlTypeChanged(type);
}

void GameManager::Created() {
    SceneNavigator::Instance()->AddScene(SceneName::GAME_UI);
    if (_devMode) {
        IsInitDirectly = true;
    } else {
        LoadStage();
    }
}

void GameManager::FirstActive() {
    BGMManager::Instance()->PlayBGM(AudioName::BGM);
    SetState(EGameState::RACE);
    // A stage that arrives later has this routine started by its load callback, so it is started
    // here only for one in place since `Created`.
    if (IsInitDirectly) Start(LoadStageDone());
    SkinManager::InitSkins();
    SkinManager::ReplaceSkin();
}

void GameManager::Disabled() {
    if (const Ref<BGMManager> music = BGMManager::Instance()) music->StopBGM();
}

void GameManager::LoadStage() {
    const std::string address = AddressAt(CommonDefine::CurrentStage());
    const TemplateLoad& preload = MainManager::Instance()->NextStage;
    // `LoadNextStage` keeps the old handle when there is no next stage. With 50 stages, a win on
    // the 50th can leave its template in `NextStage`, and at position 51 the first test keeps it
    // from being placed again.
    if (!IsPastTheEnd() && preload.IsValid()) {
        Log::Debug("{} is taken directly", address);
        if (preload.IsDone()) {
            PlaceStage(preload.Result());
            IsInitDirectly = true;
        } else {
            PlaceWhenLoaded(preload);
        }
        return;
    }

    Log::Debug("{} is loaded asynchronously", address);
    Addresses::Locate(address, this, [this, address](bool found) {
        if (found) return PlaceWhenLoaded(Addresses::Load(address));
        Log::Warning("The stage {} does not exist", address);
        // A missing stage ends in `LoadStageDone` too, so that the cover still lifts.
        Start(ComponentExtentsion::DelayMethod(this, kMissingStageDelay, [this] { Start(LoadStageDone()); }));
    });
}

void GameManager::PlaceWhenLoaded(const TemplateLoad& load) {
    load.WhenDone(this, [this](const Template& stage) {
        PlaceStage(stage);
        // The call in `FirstActive` may have run before this stage was there.
        SkinManager::ReplaceSkin();
        Start(LoadStageDone());
    });
}

void GameManager::PlaceStage(const Template& stage) {
    // A faulty template logs its own error, and play goes on without it.
    if (!stage) return;
    if (const Ref<SceneObject> root = stage.Place(Object())) Show(root);
}

Routine GameManager::LoadStageDone() {
    // The interface scene loads on its own and may come after the stage.
    co_await Until(IsInterfaceLoaded);
    _endignManager = UIManager::Instance()->EndingManager();
    // Set after `_endignManager`, which `ShowResult` uses as soon as this is true.
    _isStageReady = true;
    if (IsPastTheEnd()) _endignManager->ShowComingSoon();
    // Presses come first in a frame, so the cover keeps them off until the stage and the display were first active.
    co_await EndOfFrame();
    UIManager::Instance()->ShowLoading(false);
}

void GameManager::LoadNextStage() {
    if (CommonDefine::CurrentStage() >= CommonDefine::MaxStage()) return;
    MainManager::Instance()->NextStage.Release();

    const std::string address = AddressAt(CommonDefine::CurrentStage() + 1);
    Addresses::Locate(address, this, [address](bool found) {
        if (!found) return;
        const Ref<MainManager> main = MainManager::Instance();
        // Held by the main manager, since this component goes with its scene before the template
        // is used.
        main->NextStage = Addresses::Load(address);
        main->NextStage.WhenDone(main, [address](const Template&) { Log::Debug("{} is preloaded", address); });
    });
}

// Acts first and announces last, so listeners hear of a `WIN` after `EndStage` has run. Repeating
// the current state does nothing, while `WIN` followed by `LOSE` is announced twice but brings up
// one result.
void GameManager::SetState(EGameState state) {
    if (state == _state) return;
    _state = state;
    switch (state) {
        case EGameState::RESET: StopRoutines(); break;
        case EGameState::WIN:
        case EGameState::LOSE: EndStage(state == EGameState::WIN); break;
        case EGameState::NEXTLEVEL: SceneNavigator::Instance()->MoveToScene(SceneName::GAME); break;
        default: break;
    }
    OnGameStateChanged(state);
}

void GameManager::EndStage(bool isWon) {
    // `GiveUp` sets the same flag, so an abandoned stage stops here too.
    if (std::exchange(_gameEnd, true)) return;
    // The clear screen advances the saved position, so the preload has to read it first.
    if (isWon) LoadNextStage();
    BGMManager::Instance()->StopBGM();
    SEManager::Instance()->PlaySE(isWon ? AudioName::SE_CLEAR_4 : AudioName::SE_TIME_UP);
    Start(ShowResult(isWon));
    if (!isWon) CustomVibration::Do(EVibrationType::VibrateLightLong_Cancelled, true);
    Tween().Kill(this);
}

Routine GameManager::ShowResult(bool isWon) {
    // A stage may be decided before the interface is there.
    co_await Until(std::bind_front(&GameManager::IsStageReady, this));
    if (isWon) {
        _endignManager->ShowGameClearLayout();
    } else {
        _endignManager->ShowGameOverLayout();
    }
}

Ref<Camera> GameManager::CameraMain() {
    if (!_cameraMain) _cameraMain = Camera::Main();
    return _cameraMain;
}

void GameManager::Shoot() {
    SEManager::Instance()->PlaySE(AudioName::SE_PISTOL);
    // Counts down first: with 3 left, listeners get 2. Callers check `CanShoot` before, as a shot
    // at 0 would send the -1 of an empty magazine.
    ShootBullet(--ShootRemain);
}

void GameManager::ShowAnimateEmptyBullet() {
    ShootBullet(-1);
}

void GameManager::Retry() {
    // Comes first because the unloading is waited for, and the stage could set an outcome
    // meanwhile.
    GiveUp();
    Fracture::ClearPool();
    Start(Unload());
}

Routine GameManager::Unload() {
    Scenes::Unload(SceneName::GAME_UI);
    // The new play scene adds the interface again, and a `UIManager` left from the old one would
    // end the wait in `LoadStageDone` too early.
    co_await Until(IsInterfaceGone);
    SceneNavigator::Instance()->LoadScene(SceneName::GAME);
}

void GameManager::ReloadScene() {
    Fracture::ClearPool();
    SceneNavigator::Instance()->MoveToScene(SceneName::LEVEL_SELECT);
}
