#include "blocks/characters/ally.h"
#include "stages/script.h"

namespace {

/// A gunman fires across the crates three seconds after the start, and again three seconds after the first villain
/// dies. Dropped into the line of fire, the first villain takes the shot that would hit the girl; the block over the
/// gunman lets two axes fall on him, and the lever drops the crates' top tier to the floor.
class Stage231 final : public Component {
    static constexpr float kBeforeShot = 3;
    static constexpr float kDraw = 0.2f;
    static constexpr float kAfterShot = 0.4f;
    static constexpr Vec3 kFromGun{-0.5f, 0.15f, 0};
    /// Where the bullet's flight ends, along its parent's x.
    static constexpr float kShotEndX = -4.7f;
    static constexpr float kShotSeconds = 1.3f;
    static constexpr float kStopBulletDelay = 0.1f;
    static constexpr float kLeverSeconds = 0.3f;
    static constexpr float kFloorY = 1;
    static constexpr float kTopTierY = 5.1f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kWinDelay = 2;
    static constexpr int kWaitPose = 10;
    static constexpr int kFirePose = 11;
    static constexpr int kAxesHint = 2;

    Ref<SwitchObject> _lever;
    Ref<Enermy> _enemy1, _enemy2;
    Ref<Ally> _ally;
    Ref<SceneObject> _cubeBreak1, _cubeBreak2;
    Ref<SwitchObject> _cubeBreak3, _cubeBreak4;
    Ref<SceneObject> _leverPivot;
    Ref<RigidBody> _axe1, _axe2;
    Ref<Animator> _enemy2Anim;
    Ref<SceneObject> _gun;
    Ref<SceneObject> _bullet;
    FIELDS(_lever, _enemy1, _enemy2, _ally, _cubeBreak1, _cubeBreak2, _cubeBreak3, _cubeBreak4, _leverPivot, _axe1,
           _axe2, _enemy2Anim, _gun, _bullet)

    bool _isEnemy1Dead = false;
    bool _isEnemy2Dead = false;
    bool _isAllyDead = false;
    bool _isCube1Break = false;
    bool _isEnemy1Drop = false;
    bool _isAllyDrop = false;

    void FirstActive() override {
        for (const Ref<SceneObject> cube : {_cubeBreak1, _cubeBreak2}) {
            for (const Ref<SceneObject> part : cube->Children()) Fracture::Crack(part);
        }
        _enemy2Anim->StrikePose(kWaitPose);
    }

    void Enabled() override {
        ListenWhileEnabled(_lever->SwitchEvent, &Stage231::Lever_SwitchEvent);
        ListenWhileEnabled(_cubeBreak3->SwitchEvent, &Stage231::CubeBreak3_SwitchEvent);
        ListenWhileEnabled(_cubeBreak4->SwitchEvent, &Stage231::CubeBreak4_SwitchEvent);
        ListenWhileEnabled(_enemy1->OnDead, &Stage231::Enemy1_OnDead);
        ListenWhileEnabled(_enemy2->OnDead, &Stage231::Enemy2_OnDead);
        ListenWhileEnabled(_ally->OnDead, &Stage231::Ally_OnDead);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage231::StartStage);
    }

    void StartStage() { Start(ShootCourotine()); }

    /// One shot, unless the girl has been dropped out of the line of fire or he is dead by then.
    Routine ShootCourotine() {
        co_await Seconds(kBeforeShot);
        if (_isAllyDrop || _isEnemy2Dead) co_return;
        _enemy2Anim->StrikePose(kFirePose);
        co_await Seconds(kDraw);
        _bullet->SetPosition(_gun->Position() + kFromGun);
        Show(_bullet);
        Tween().LocalMoveX(_bullet, kShotEndX, kShotSeconds).Linear().OnComplete([this] { Hide(_bullet); });
        co_await Seconds(kAfterShot);
        _enemy2Anim->StrikePose(kWaitPose);
    }

    Routine StopBullet() {
        co_await Seconds(kStopBulletDelay);
        Tween().Kill(TransformOf(_bullet));
        Hide(_bullet);
    }

    void Lever_SwitchEvent() {
        Tween().Rotate(_leverPivot, {0, 0, -30}, kLeverSeconds).OnComplete([this] {
            _isAllyDrop = true;
            _isCube1Break = true;
            BreakCube(_cubeBreak1);
            if (!_isAllyDead) DropTo(_ally, kFloorY);
            if (!_isEnemy1Dead && _isEnemy1Drop) {
                Tween().Kill(TransformOf(_enemy1));
                DropTo(_enemy1, kFloorY);
            }
            BreakCube(_cubeBreak2);
            if (!_isEnemy2Dead) DropTo(_enemy2, kFloorY);
        });
    }

    /// The tween is keyed by the person himself, not by his script.
    void DropTo(Ref<SceneObject> person, float y) { Tween().LocalMoveY(person, y, kDropSeconds).Eased(Ease::InSine); }

    /// Bursts each part; one that was not cracked breaks outright. The cube goes with its last part.
    void BreakCube(Ref<SceneObject> cube) {
        const std::vector<Ref<SceneObject>> parts = cube->Children();
        auto left = std::make_shared<size_t>(parts.size());
        for (const Ref<SceneObject> part : parts) {
            Fracture::Burst(part, [part, cube, left](float seconds) {
                if (seconds == 0) Fracture::Explode(part);
                if (--*left == 0) Destroy(cube);
            });
        }
    }

    void CubeBreak3_SwitchEvent() {
        _isEnemy1Drop = true;
        DropTo(_enemy1, !_isEnemy1Dead && _isCube1Break ? kFloorY : kTopTierY);
    }

    void CubeBreak4_SwitchEvent() {
        for (const Ref<RigidBody> axe : {_axe1, _axe2}) axe->SetKinematic(false);
    }

    void Enemy1_OnDead() {
        if (std::exchange(_isEnemy1Dead, true)) return;
        HintIndicator::ShowAimByIndex(kAxesHint);
        if (_isEnemy2Dead) Invoke(this, kWinDelay, [] { Win(); });
        Start(ShootCourotine());
        Start(StopBullet());
    }

    void Enemy2_OnDead() {
        if (std::exchange(_isEnemy2Dead, true)) return;
        Tween().Kill(TransformOf(_bullet));
        Hide(_bullet);
        _gun->SetParent(Object());
        _gun->Get<RigidBody>()->SetKinematic(false);
        if (_isEnemy1Dead) Invoke(this, kWinDelay, [] { Win(); });
    }

    void Ally_OnDead() { _isAllyDead = true; }
};

REGISTER_COMPONENT(Stage231)

}  // namespace
