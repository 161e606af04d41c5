#include "stages/script.h"

namespace {

/// A gorilla in a cage, a girl on a lift and the villain further off. The lift takes the girl down and out of the
/// scene; the cage lets the gorilla out, and he strikes whoever the lift leaves within his reach: the girl while she
/// is still up there, the villain once she has gone and the lift has come back up to carry him across.
class Stage238 final : public Component {
    static constexpr float kPlatformLow = -4.25f;
    static constexpr float kLiftSeconds = 2;
    /// Below this the platform has taken the girl out of the gorilla's reach.
    static constexpr float kReachableAbove = -1.5f;

    List<Ref<SwitchObject>> switches;
    Ref<Enermy> target;
    Ref<Enermy> girl;
    Ref<Animator> gorilla;
    Ref<SceneObject> caze;
    Ref<SceneObject> rope;
    Ref<SceneObject> platform;
    List<Ref<RigidBody>, 2> fakeHurtObjects;
    FIELDS(switches, target, girl, gorilla, caze, rope, platform, fakeHurtObjects)

    bool _isGirlSafe = false;
    int _switchCount = 0;
    bool _isCanMoveFar = false;
    bool _isGorillaFree = false;

    void Enabled() override {
        for (const Ref<SwitchObject> item : switches) ListenWhileEnabled(item->SwitchEvent, &Stage238::OnSwitchTurn);
        ListenWhileEnabled(girl->OnDead, &Stage238::OnDead);
    }

    bool Is(int index, Ref<SceneObject> obj) const {
        return index < static_cast<int>(switches.size()) && switches[index] && switches[index]->Object() == obj;
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        if (Is(0, obj)) OnLift();
        if (Is(1, obj)) OnCage();
        if (Is(2, obj)) HintIndicator::ShowAimByIndex(2);
    }

    Ref<SceneObject> Girl() const { return girl->Object(); }

    void Face(float yaw) const {
        Vec3 angles = Girl()->LocalAngles();
        angles.y = yaw;
        Girl()->SetLocalAngles(angles);
    }

    TweenHandle Move(Vec3 to, float seconds) { return Tween().LocalMove(Girl(), to, seconds).Eased(Ease::Linear); }

    TweenHandle Rise(Ref<SceneObject> object, float y, float seconds) {
        return Tween().LocalMoveY(object, y, seconds).Eased(Ease::Linear);
    }

    /// A run of moves keyed to the script, opening with the platform's.
    TweenSequence Lift(float y, float seconds) {
        return Tween().Sequence().Keyed(this).Append(Rise(platform, y, seconds));
    }

    void OnLift() {
        const int count = _switchCount++;
        if (count == 0) {
            HintIndicator::HideAimByIndex(2);
            HintIndicator::ShowAimByIndex(3);
            Lift(kPlatformLow, kLiftSeconds)
                .Join(Rise(Girl(), 0.5f, kLiftSeconds))
                .Call([this] {
                    girl->WalkSAnimation();
                    _isGirlSafe = true;
                    Face(90);
                })
                .Interval(0.1f)
                .Append(Move({5.33f, 0, 0}, 2.5f))
                .Call([this] { Face(0); })
                .Append(Move({5.33f, 0, 4.8f}, 1.75f))
                .Call([this] { Face(90); })
                .Append(Move({7.33f, 0, 4.8f}, 0.75f))
                .Call([this] { Hide(Girl()); });
            return;
        }
        HintIndicator::HideAimByIndex(4);
        if (_isGirlSafe) {
            Lift(0, kLiftSeconds).Call([this] { LiftStep(); });
            return;
        }
        // Caught on the way down: the lift turns back with her, taking as long as it has gone.
        Tween().Kill(this);
        const float seconds = platform->LocalPosition().y / kPlatformLow * kLiftSeconds;
        Lift(0, seconds).Join(Rise(Girl(), 4.71f, seconds)).Call([this] { LiftStep(); });
    }

    void LiftStep() {
        _isCanMoveFar = true;
        if (_isGorillaFree) OnGorillaMove();
    }

    void OnCage() {
        HintIndicator::HideAimByIndex(3);
        if (_switchCount == 1) {
            HintIndicator::ShowAimByIndex(4);
            HintIndicator::HideAimByIndex(2);
        }
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Rise(caze, 10.065f, 0.5f))
            .Call([this] {
                _isGorillaFree = true;
                OnGorillaMove();
            })
            .Append(Rise(caze, 12.17f, 0.5f));
    }

    void OnGorillaMove() {
        if (!_isGirlSafe) {
            if (platform->LocalPosition().y > kReachableAbove) Attack(0.56f, 0.5f, fakeHurtObjects[0]);
        } else if (_isCanMoveFar) {
            Attack(-3, 0.65f, fakeHurtObjects[1]);
        }
    }

    /// He charges along x and beats his chest, and what he swings at comes down.
    void Attack(float x, float seconds, Ref<RigidBody> hurt) {
        Tween()
            .Sequence()
            .Keyed(this)
            .Call([this] {
                gorilla->SetBool("isAttacking", true);
                gorilla->SetSpeed(1.5f);
            })
            .Append(Tween().LocalMoveX(gorilla->Object(), x, seconds).Eased(Ease::Linear))
            .Call([this, hurt] {
                gorilla->SetSpeed(1);
                gorilla->SetBool("isAttacking", false);
                gorilla->SetBool("isChestHit", true);
                hurt->SetKinematic(false);
            });
    }

    /// Her death stops every move, and whatever starts in the moment after it.
    void OnDead() {
        Tween().Kill(this);
        Tween().DelayedCall(0.15f, [this] { Tween().Kill(this); }).Keyed(this);
    }
};

REGISTER_COMPONENT(Stage238)

}  // namespace
