#include "blocks/props/conveyor.h"
#include "stages/script.h"

namespace {

/// A box that lands poisoned on the floor gasses whoever waits on that side: the target on the right, the woman on
/// the left.
class BoxStage265 final : public Component {
public:
    bool IsHaveEnoughPoision() const { return _isHaveEnoughPoision; }
    void SetIsHaveEnoughPoision(bool poisoned) {
        _isHaveEnoughPoision = poisoned;
        if (poisoned) {
            Show(positionEffect);
        } else {
            Hide(positionEffect);
        }
    }

private:
    static constexpr float kGasSeconds = 1;

    Ref<SceneObject> leftTarget;
    Ref<SceneObject> rightTarget;
    Ref<Enermy> target;
    Ref<Enermy> woman;
    Ref<SceneObject> positionEffect;
    bool _isHaveEnoughPoision = false;
    FIELDS(leftTarget, rightTarget, target, woman, positionEffect, _isHaveEnoughPoision)

    void Disabled() override { Tween().Kill(this); }

    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Name() != "Floor" || !_isHaveEnoughPoision) return;
        Hide(positionEffect);
        // Exactly in the middle counts as her side.
        const bool right = Object()->LocalPosition().x > 0;
        Show(right ? rightTarget : leftTarget);
        Tween()
            .DelayedCall(kGasSeconds,
                         [this, right] {
                             if (right) {
                                 target->GameClear(false);
                             } else {
                                 woman->GameOver(false);
                             }
                         })
            .Keyed(this);
    }
};

/// A box on a conveyor high up, poison that pours for a moment over its middle, and two switches that run the belt
/// one way or the other, and slide the box off that end while it is still up there.
class Stage265 final : public Component {
    static constexpr float kPourSeconds = 1;
    static constexpr float kFadeSeconds = 0.15f;
    /// Over this local height the box is still on the belt.
    static constexpr float kUpHigh = 5.9f;
    static constexpr float kSlideTo = 2.34f;
    static constexpr float kSlideSeconds = 2;
    /// Half the width of the pour, about x 0.
    static constexpr float kUnderPour = 0.3f;
    static constexpr float kPoisonSeconds = 1;

    Ref<SwitchObject> leftSwitch;
    Ref<SwitchObject> rightSwitch;
    Ref<BoxStage265> box;
    Ref<SceneObject> rightPoision;
    Ref<SceneObject> leftPoision;
    Ref<SceneObject> water;
    Ref<SwitchObject> waterSwitch;
    Ref<Conveyor> conveyor;
    bool _isHaveEnoughPoision = false;
    float _timeCount = 0;
    FIELDS(leftSwitch, rightSwitch, box, rightPoision, leftPoision, water, waterSwitch, conveyor, _isHaveEnoughPoision,
           _timeCount)

    void Enabled() override {
        for (const Ref<SwitchObject> each : {leftSwitch, rightSwitch, waterSwitch})
            ListenWhileEnabled(each->SwitchEvent, &Stage265::OnSwitchTurn);
        conveyor->Rotate(true, true);
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        if (obj == waterSwitch->Object()) Pour();
        if (obj == leftSwitch->Object()) Run(true);
        if (obj == rightSwitch->Object()) Run(false);
    }

    void Pour() {
        Show(water);
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kPourSeconds)
            .Call([this] { water->Get<ParticleSystem>()->Stop(); })
            .Interval(kFadeSeconds)
            .Call([this] { Hide(water); });
    }

    void Run(bool toLeft) {
        conveyor->Rotate(toLeft, false);
        const Ref<SceneObject> crate = box->Object();
        if (crate->LocalPosition().y <= kUpHigh) return;
        Tween().Kill(box);
        Tween().Sequence().Keyed(box).Append(
            Tween().LocalMoveX(crate, toLeft ? -kSlideTo : kSlideTo, kSlideSeconds).Linear());
    }

    void Frame() override {
        if (!water->IsActive()) return;
        const float x = box->Object()->LocalPosition().x;
        if (x <= -kUnderPour || x >= kUnderPour) return;
        _timeCount += Time::Delta();
        if (_timeCount > kPoisonSeconds) box->SetIsHaveEnoughPoision(true);
    }
};

REGISTER_COMPONENT(BoxStage265)
REGISTER_COMPONENT(Stage265)

}  // namespace
