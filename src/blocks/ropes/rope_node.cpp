#include "blocks/actions.h"
#include "blocks/ropes/rope2.h"
#include "blocks/sensors/base_activable_object.h"
#include "core/game_manager.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// One piece of the `Rope2` on its parent. It notices a shot through it, whatever other layers stood in the way.
class RopeNode final : public BaseActivableObject {
    int index = 0;
    FIELDS(index)

    /// Seconds of play before it reacts.
    float _delay = 0.2f;
    bool _shotFired = false;

    void Enabled() override {
        BaseActivableObject::Enabled();
        _shotFired = false;
        ListenWhileEnabled(GameManager::ShootBullet, [this](int shotsLeft) { _shotFired = shotsLeft >= 0; });
    }

    void Frame() override {
        if (_active) _delay -= Time::Delta();
        if (!std::exchange(_shotFired, false) || _delay >= 0) return;
        const std::optional<RayHit> hit = ShotHit(LayerMask::Of(Object()->Layer()));
        if (!hit || hit->object != Object()) return;
        Object()->Parent()->Get<Rope2>()->Tear(index);
        HintIndicator::HideAimByIndex(2);
    }
};

REGISTER_COMPONENT(RopeNode)

}  // namespace
