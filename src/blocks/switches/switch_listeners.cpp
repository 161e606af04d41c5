#include "blocks/switches/switch_object.h"
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/scene/bound_calls.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_component.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// A tree that falls to either side when its switch is shot.
class SwicherTree final : public Component {
    void FirstActive() override { Listen(Get<SwitchObject>()->SwitchEvent, &SwicherTree::FallOver); }
    void Destroyed() override { Tween().Kill(this); }

    void FallOver() {
        const float roll = Random::Range(0, 100) >= 50 ? -90 : 90;
        const float pitch = Random::Range(-20, 20);
        const float yaw = Random::Range(-20, 20);
        Tween().LocalRotate(Object(), {pitch, yaw, roll}, 0.5f).Linear().Keyed(this);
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
    std::vector<Ref<SwitchObject>> _listSwitch;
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
