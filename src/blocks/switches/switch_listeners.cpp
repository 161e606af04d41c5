#include "blocks/switches/switch_object.h"
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/scene/bound_calls.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_component.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// A tree that falls to either side when its switch is shot. It tips over the edge of its foot, not about its
/// middle, which would sink half of it into the ground, and stops where its crown meets the ground.
class SwicherTree final : public Component {
    /// How far the edge of the foot is from the origin, before scaling; 0 turns it about its origin.
    float _footRadius = 0;
    /// Degrees from upright at which it comes to rest.
    float _fallAngle = 90;
    FIELDS(_footRadius, _fallAngle)

    void FirstActive() override { Listen(Get<SwitchObject>()->SwitchEvent, &SwicherTree::FallOver); }
    void Destroyed() override { Tween().Kill(this); }

    void FallOver() {
        const float roll = Random::Range(0, 100) >= 50 ? -_fallAngle : _fallAngle;
        const float pitch = Random::Range(-20, 20);
        const float yaw = Random::Range(-20, 20);
        const Ref<SceneObject> tree = Object();
        const Vec3 start = tree->LocalPosition();
        const Quat upright = tree->LocalRotation();
        const Quat fallen = FromEuler({pitch, yaw, roll});
        // The edge of the foot on the side that it falls to stays where it is.
        const Vec3 towards = fallen * Vec3(0, 1, 0);
        const Vec3 level = Normalized(Vec3(towards.x, 0, towards.z));
        const Vec3 edge = level * _footRadius * tree->LocalScale().x;
        Tween()
            .Value(0, 1, 0.5f,
                   [tree, start, upright, fallen, edge](float share) {
                       const Quat turned = glm::slerp(upright, fallen, share);
                       tree->SetLocalRotation(turned);
                       tree->SetLocalPosition(start + edge - turned * glm::inverse(upright) * edge);
                   })
            .Linear()
            .Keyed(this);
    }
};

/// Plays a tween component forward and back on alternate taps of its switch.
class SelfHandledSwicher final : public Component {
    int _switchCount = 0;

    void FirstActive() override { Listen(Get<SwitchObject>()->SwitchEvent, &SelfHandledSwicher::Toggle); }

    void Toggle() {
        const Ref<TweenComponent> motion = Object()->GetInChildren<TweenComponent>(Search::All);
        if (_switchCount++ % 2 == 0) {
            motion->PlayForward();
        } else {
            motion->PlayBack();
        }
    }
};

/// A pin that its own tween component pulls out when its switch is shot.
class MovablePin final : public Component {
    void Enabled() override {
        if (const auto pin = Get<SwitchObject>()) ListenWhileEnabled(pin->SwitchEvent, &MovablePin::Pull);
    }

    void Pull() {
        if (const auto motion = Get<TweenComponent>()) motion->PlayForward();
    }
};

/// Makes calls when the switch on its object is shot, for the side effects that a stage's script knows nothing of.
class SwitchCalls final : public Component {
    BoundCalls _whenOn;
    BoundCalls _whenOff;
    /// The step that the hint moves on to.
    std::optional<int> _hintStep;
    FIELDS(_whenOn, _whenOff, _hintStep)

    void Enabled() override { ListenWhileEnabled(Get<SwitchObject>()->SwitchEvent, &SwitchCalls::Switched); }

    void Switched(bool isOn, Ref<SceneObject>) {
        (isOn ? _whenOn : _whenOff).Invoke();
        if (_hintStep) HintIndicator::ShowAimByIndex(*_hintStep);
    }
};

/// Shelves on hinges: shooting a switch takes away the hinge on it or above it.
class Shelves final : public Component {
    List<Ref<SwitchObject>> _listSwitch;
    FIELDS(_listSwitch)

    void Enabled() override {
        for (const Ref<SwitchObject> hinge : _listSwitch) {
            if (hinge) ListenWhileEnabled(hinge->SwitchEvent, &Shelves::Unhinge);
        }
    }

    void Unhinge(bool, Ref<SceneObject> shot) { DestroyComponent(shot->GetInParents<HingeJoint>()); }
};

REGISTER_COMPONENT(SwicherTree)
REGISTER_COMPONENT(SelfHandledSwicher)
REGISTER_COMPONENT(MovablePin)
REGISTER_COMPONENT(SwitchCalls)
REGISTER_COMPONENT(Shelves)

}  // namespace
