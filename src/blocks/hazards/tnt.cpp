/*
 * Going off plays the particle systems gathered in `FirstActive` and, if the mark was touched
 * earlier, puts a separate killing object on the target. The tap event has to come before the
 * switch check, because until then only the base class reacts to it. The kill is left to that
 * object's collider, which is enabled for a moment.
 */
#include "blocks/characters/enermy.h"
#include "blocks/characters/grounding.h"
#include "blocks/hazards/hurt_object.h"
#include "blocks/switches/switch_object.h"
#include "core/tap_to_start.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"

namespace {

/// A charge that always goes off when shot, but kills its target only after it has touched "MarkCollider".
class TNT final : public SwitchObject {
    Ref<Enermy> _enemy;
    Ref<HurtObject> _hurtObject;
    Ref<SceneObject> _particleParent;
    FIELDS(_enemy, _hurtObject, _particleParent)

    std::vector<Ref<ParticleSystem>> _particleList;
    bool _isReachedMark = false;
    bool _isActive = false;
    Ref<SceneObject> _parent;

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &TNT::Active); }

    void FirstActive() override {
        _particleList = _particleParent->GetAllInChildren<ParticleSystem>();
        // Kept for later, when the particles and the killer are put under it, as siblings of the
        // charge.
        _parent = Object()->Parent();
    }

    void Active() { _isActive = true; }

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->Name() == "MarkCollider") _isReachedMark = true;
    }

    void CheckSwitchStatus() override {
        SwitchObject::CheckSwitchStatus();
        if (!_isActive) return;
        if (_isReachedMark) StrikeTarget();
        _particleParent->SetParent(_parent);
        for (const Ref<ParticleSystem> particles : _particleList) {
            if (particles) particles->Play();
        }
    }

    void StrikeTarget() {
        const Ref<SceneObject> killer = _hurtObject;
        const Ref<Collider> reach = killer->Get<Collider>();
        killer->SetParent(_parent);
        reach->SetEnabled(true);
        // Captures the collider alone, not `this`, and checks it, since either may be destroyed
        // before the delay is over.
        const auto disarm = [reach] {
            if (reach) reach->SetEnabled(false);
        };
        // Unscaled, so that a slowed game clock does not stretch the tenth of a second in which
        // the collider is on.
        Tween().DelayedCall(0.1f, disarm).Unscaled();
        if (const auto footing = _enemy->Get<EnemyDropToFloor>()) footing->SetEnabled(false);
        // Read once: the killer goes where the target is now, and is not moved again here if he
        // moves on.
        killer->SetPosition(_enemy->Object()->Position());
    }
};

REGISTER_COMPONENT(TNT)

}  // namespace
