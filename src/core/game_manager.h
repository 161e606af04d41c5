#pragma once

#include "core/common_define.h"
#include "core/game_state.h"
#include "engine/assets/addresses.h"
#include "framework/singleton_component.h"

class Camera;
class EndingManager;

/// The controller of the play scene. It loads the stage of the saved position under itself, counts the shots, and is
/// the one place where a stage ends: the first `WIN` or `LOSE` brings up its result screen.
class GameManager final : public SingletonComponent<GameManager> {
public:
    /// Raised on every change, also for a `WIN` or `LOSE` that comes after the end.
    static inline Event<EGameState> OnGameStateChanged;
    static inline Event<EControlType> OnControlTypeChanged;
    /// The shots left after a shot, or -1 for a tap with none left.
    static inline Event<int> ShootBullet;

    /// It outlives the scene.
    static EControlType ControlType();
    static void SetControlType(EControlType type);

    EGameState State() const { return _state; }
    void SetState(EGameState state);
    /// Loading is over, with or without a stage. The loading cover lifts at the next end of a frame.
    bool IsStageReady() const { return _isStageReady; }
    Ref<Camera> CameraMain();

    bool CanShoot() const { return ShootRemain > 0; }
    /// Spends a shot.
    void Shoot();
    void ShowAnimateEmptyBullet();

    /// Preloads the template of the position after the saved one.
    void LoadNextStage();
    /// Loads the play scene again, at whatever position is saved.
    void Retry();
    /// Ends the attempt with no outcome: a `WIN` or `LOSE` that its stage still sets is only announced, so that it
    /// cannot pay or move the position on behind the player's back.
    void GiveUp() { _gameEnd = true; }
    /// Leaves for the level-select scene.
    void ReloadScene();

    void Created() override;
    void FirstActive() override;
    void Disabled() override;

    /// The screen point of the last shot.
    Vec3 TouchPosition{};
    /// The world point of the last shot that hit something.
    Vec3 RayCutPosition{};
    /// The stage was already in place when this was created.
    bool IsInitDirectly = false;
    /// Shots left. A stage's script may set another number when it starts.
    int ShootRemain = CommonDefine::TotalShoot;
    /// The stage was entered through the retry button.
    bool IsPresRetry = false;

private:
    void LoadStage();
    void PlaceWhenLoaded(const TemplateLoad& load);
    void PlaceStage(const Template& stage);
    Routine LoadStageDone();
    void EndStage(bool isWon);
    Routine ShowResult(bool isWon);
    Routine Unload();

    /// For developers: the stage is part of the scene, and none is loaded.
    bool _devMode = false;
    FIELDS(_devMode)

    Ref<EndingManager> _endignManager;
    Ref<Camera> _cameraMain;
    EGameState _state = EGameState::UNKNOWN;
    bool _gameEnd = false;
    bool _isStageReady = false;
};
