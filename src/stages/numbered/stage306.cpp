#include "stages/script.h"

namespace {

/// Two villains and a saw on a rope. The second lever hoists the hanging one up into the saw; the first slides a
/// cube along under it, to and fro, and once the saw's rope is cut the saw rides on the cube into the other.
class Stage306 final : public Component {
    static constexpr float kPullAngle = 30;
    static constexpr float kPullSeconds = 0.3f;
    static constexpr float kSlideTo = 3.3f;
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kHoistTo = 22;
    static constexpr float kHoistSeconds = 3;

    Ref<SwitchObject> _lever1;
    Ref<SceneObject> _leverPivot1;
    Ref<SwitchObject> _lever2;
    Ref<SceneObject> _leverPivot2;
    Ref<RopeLine> _rope, _chainRope;
    /// Lies over the saw's rope, for the shot.
    Ref<SwitchObject> _fakeRope;
    Ref<SceneObject> _moveCube;
    Ref<SceneObject> _ropeAnchor;
    Ref<Enermy> _enemy1, _enemy2;
    Ref<RotationTween> _sawRotateAnim;
    Ref<SceneObject> _saw;
    /// Where a saw that has been let go rides with the cube.
    Ref<BoxCollider> _checkBox;
    FIELDS(_lever1, _leverPivot1, _lever2, _leverPivot2, _rope, _chainRope, _fakeRope, _moveCube, _ropeAnchor, _enemy1,
           _enemy2, _sawRotateAnim, _saw, _checkBox)

    int _deadCount = 0;
    bool _isEnemy2Dead = false;
    bool _isCutRope = false;

    void Enabled() override {
        ListenWhileEnabled(_enemy1->OnDead, &Stage306::Enemy1_OnDead);
        ListenWhileEnabled(_enemy2->OnDead, &Stage306::Enemy2_OnDead);
        ListenWhileEnabled(_lever1->SwitchEvent, &Stage306::Lever1_SwitchEvent);
        ListenWhileEnabled(_lever2->SwitchEvent, &Stage306::Lever2_SwitchEvent);
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage306::FakeRope_SwitchEvent);
    }

    void FirstActive() override {
        _rope->SetLengthScale(0.9f);
        _chainRope->SetLengthScale(0.97f);
    }

    void Lever1_SwitchEvent(bool isOn, Ref<SceneObject>) {
        Tween().Kill(TransformOf(_leverPivot1));
        Tween().Kill(TransformOf(_moveCube));
        const float side = isOn ? 1 : -1;
        Tween().Rotate(_leverPivot1, {0, 0, -side * kPullAngle}, kPullSeconds).Linear().OnComplete([this, side] {
            TweenHandle slide = Tween().LocalMoveX(_moveCube, side * kSlideTo, kSlideSeconds).Linear();
            if (side < 0) {
                slide.OnComplete([this] {
                    if (_isEnemy2Dead) HintIndicator::ShowAimByIndex(3);
                });
            }
        });
    }

    void Lever2_SwitchEvent() {
        Tween().Rotate(_leverPivot2, {0, 0, -kPullAngle}, kPullSeconds).OnComplete([this] {
            Tween().LocalMoveY(_ropeAnchor, kHoistTo, kHoistSeconds).Linear();
        });
    }

    void FakeRope_SwitchEvent() {
        _isCutRope = true;
        Start(StopSawRotate());
    }

    Routine StopSawRotate() {
        co_await Seconds(1);
        _sawRotateAnim->SetEnabled(false);
    }

    void Frame() override {
        const Ref<SceneObject> rider = _isCutRope && IsInside(_checkBox, _saw) ? _moveCube : Object();
        if (_saw->Parent() != rider) _saw->SetParent(rider);
    }

    void Enemy1_OnDead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }

    void Enemy2_OnDead() {
        _isEnemy2Dead = true;
        HintIndicator::ShowAimByIndex(2);
        _enemy2->Object()->SetParent(Object());
        Enemy1_OnDead();
    }
};

REGISTER_COMPONENT(Stage306)

}  // namespace
