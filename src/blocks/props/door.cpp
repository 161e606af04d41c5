#include "blocks/actions.h"
#include "engine/tween/tween.h"

namespace {

/// Swings open, once, when a character walks into it.
class Door final : public Component {
    /// The yaw when open.
    float _angle = -60;
    /// Its parent is the hinge that turns.
    bool _isHasPivot = true;
    FIELDS(_angle, _isHasPivot)

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsCharacterBody(other)) return;
        Tween().Rotate(_isHasPivot ? Object()->Parent() : Object(), {0, _angle, 0}, 0.5f);
        Get<Collider>()->SetEnabled(false);
    }
};

REGISTER_COMPONENT(Door)

}  // namespace
