#include "blocks/switches/switch_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/bound_calls.h"
#include "engine/tween/tween.h"

namespace {

/// A switch that turns a quarter clockwise and makes the calls that its template binds.
class Switcher final : public SwitchObject {
    Ref<SceneObject> _targetBar;
    Ref<Collider> _characterCollider;
    BoundCalls _onSwitcherActivated;
    FIELDS(_onSwitcherActivated)
    /// Kept for the templates that give them; the calls do the work.
    OPTIONAL_FIELDS(_targetBar, _characterCollider)

    void FirstActive() override {}

    void CheckSwitchStatus() override {
        SwitchObject::CheckSwitchStatus();
        Tween().Rotate(Object(), {0, 0, Object()->Angles().z - 90}, 0.5f);
        _onSwitcherActivated.Invoke();
    }
};

REGISTER_COMPONENT(Switcher)

}  // namespace
