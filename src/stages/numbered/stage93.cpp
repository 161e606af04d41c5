#include "blocks/characters/ally.h"
#include "stages/script.h"

namespace {

/// Passes the touch of a killing object on to a person whose own trigger is elsewhere or no longer counts.
class Fake93 final : public Component {
    Ref<Enermy> _enemy;
    Ref<Ally> _ally;
    OPTIONAL_FIELDS(_enemy, _ally)

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        if (_ally) {
            _ally->GameOver();
        } else if (_enemy) {
            _enemy->GameClear(false);
        }
    }
};

/// Any blow knocks the target off his feet, alive; the swinging walker also shoves him.
class CollideCheck93 final : public Component {
    static constexpr Vec3 kShove{-800, 0, 0};

    Ref<RigidBody> _hip;
    Ref<SceneObject> _enemy;
    FIELDS(_hip, _enemy)

    void CollisionEnter(const Collision& collision) override {
        SetKinematic(BodiesOf(_enemy), false);
        AnimatorOf(_enemy)->SetEnabled(false);
        if (collision.object->NameContains("FakeAlly")) _hip->AddForce(kShove);
    }
};

/// A worker crosses the site again and again, holding a line. Shooting its winch hauls her off her feet, and from the
/// right spot she swings into the target.
class Stage93 final : public Component {
    static constexpr float kWalkEnd = 11.29f;
    static constexpr float kWalkSeconds = 10;
    static constexpr float kHauledLength = 0.03f;

    Ref<SwitchObject> _ropeCylinder;
    Ref<RopeLine> _rope;
    /// The body that swings in the worker's place.
    Ref<RigidBody> _fakePlayer;
    Ref<SceneObject> _ally;
    Ref<Animator> _allyAnim;
    FIELDS(_ropeCylinder, _rope, _fakePlayer, _ally, _allyAnim)

    Vec3 _offset{};
    bool _isFollowFake = false;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage93::StartStage);
        ListenWhileEnabled(_ropeCylinder->SwitchEvent, &Stage93::RopeCylinder_SwitchEvent);
    }

    void FirstActive() override { _rope->SetLengthScale(kHauledLength); }

    void Frame() override {
        if (_isFollowFake) _ally->SetPosition(_fakePlayer->Object()->Position() + _offset);
    }

    void StartStage() {
        StrikePose(_allyAnim, 1);
        Tween()
            .Sequence()
            .Keyed(_ally)
            .Append(Tween().LocalMoveX(_ally, -kWalkEnd, kWalkSeconds).Linear())
            .Call([this] { SetLocalPosX(_ally, kWalkEnd); })
            .OnComplete([this] { StartStage(); });
    }

    void RopeCylinder_SwitchEvent() {
        const Ref<SceneObject> fake = _fakePlayer;
        fake->SetParent(Object());
        StrikePose(_allyAnim, 2);
        _offset = _ally->Position() - fake->Position();
        _fakePlayer->SetKinematic(false);
        _isFollowFake = true;
        Tween().Kill(_ally);
        HintIndicator::HideAimByIndex(1);
    }
};

REGISTER_COMPONENT(Fake93)
REGISTER_COMPONENT(CollideCheck93)
REGISTER_COMPONENT(Stage93)

}  // namespace
