#include "stages/script.h"

namespace {

/// Lighting the fire brings both villains over to it. Once the floor is shot, a villain who stands on it drops, and
/// one who is just stepping on stops at its edge. Won 2 s after the second death.
class Stage165 final : public Component {
    static constexpr int kWalkPose = 1;
    static constexpr int kStandPose = 2;
    static constexpr float kTurnSeconds = 0.5f;
    /// The breaking floor spans x from -2 to 2, and a villain who comes within one unit of it stops there.
    static constexpr float kFloorEdge = 2;
    static constexpr float kStopBand = 3;

    Ref<SwitchObject> _floor;
    Ref<SwitchObject> _fire;
    Ref<ObjectMovement> _enemy1;
    Ref<ObjectMovement> _enemy2;
    Ref<Animator> _enemyAnim1;
    Ref<Animator> _enemyAnim2;
    FIELDS(_floor, _fire, _enemy1, _enemy2, _enemyAnim1, _enemyAnim2)

    bool _isFloorBroken = false;
    int _deadCount = 0;
    bool _isOn = false;

    void Enabled() override {
        ListenWhileEnabled(_floor->SwitchEvent, &Stage165::Floor_SwitchEvent);
        ListenWhileEnabled(_enemy1->MoveToPosDone, &Stage165::Enemy1_MoveDone);
        ListenWhileEnabled(_enemy2->MoveToPosDone, &Stage165::Enemy2_MoveDone);
        ListenWhileEnabled(_fire->SwitchEvent, &Stage165::Fire_SwitchEvent);
        ListenWhileEnabled(Enermy::Dead, &Stage165::Enemy_Dead);
    }

    void Fire_SwitchEvent(bool isOn, Ref<SceneObject>) {
        _isOn = isOn;
        StrikePose(_enemyAnim1->Object(), kWalkPose);
        StrikePose(_enemyAnim2->Object(), kWalkPose);
    }

    void Arrived(Ref<Animator> animator) {
        StrikePose(animator->Object(), kStandPose);
        Tween().Rotate(animator->Object(), _isOn ? Vec3{0, 0, 0} : Vec3{0, 180, 0}, kTurnSeconds).Keyed(TweenKey{});
    }

    void Enemy1_MoveDone() { Arrived(_enemyAnim1); }
    void Enemy2_MoveDone() { Arrived(_enemyAnim2); }

    void Floor_SwitchEvent() { _isFloorBroken = true; }

    void Enemy_Dead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }

    void Frame() override {
        if (!_isFloorBroken) return;
        // Measured inwards: for the one on the left x grows towards the floor, for the other it shrinks.
        CheckBand(_enemy1, _enemyAnim1, -_enemy1->Object()->Position().x);
        CheckBand(_enemy2, _enemyAnim2, _enemy2->Object()->Position().x);
    }

    void CheckBand(Ref<ObjectMovement> mover, Ref<Animator> animator, float distance) {
        if (distance <= kFloorEdge) {
            mover->Object()->Get<RigidBody>()->SetKinematic(false);
        } else if (distance <= kStopBand) {
            mover->StopMove();
            StrikePose(animator->Object(), kStandPose);
        }
    }
};

REGISTER_COMPONENT(Stage165)

}  // namespace
