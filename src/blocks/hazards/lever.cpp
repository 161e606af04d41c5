#include "blocks/actions.h"
#include "blocks/characters/enermy.h"
#include "engine/tween/tween.h"

namespace {

/// Tosses the first target that steps on it into the air. The stage is won when he lands.
class Lever final : public Component {
    bool enemyDead = false;
    /// Without it he only jumps.
    bool _hasDeadAnim = true;
    float _jumpPower = 5;
    float _jumpDuration = 1;
    FIELDS(enemyDead, _hasDeadAnim, _jumpPower, _jumpDuration)

    void Enabled() override { ListenWhileEnabled(Enermy::Dead, &Lever::Enemy_Dead); }
    void Disabled() override { Tween().Kill(this); }
    void Enemy_Dead() { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<Enermy> target = TargetOn(other);
        if (enemyDead || !target) return;
        enemyDead = true;
        const Vec3 ground = target->Object()->Position();
        target->AnimatorSelf()->SetEnabled(true);
        if (_hasDeadAnim) target->ManualCallDead();
        Tween().Jump(target, ground, _jumpPower, 1, _jumpDuration).Linear().Keyed(this).OnComplete([this, target] {
            if (!_hasDeadAnim) return;
            target->DeadAnimation();
            Win();
        });
    }
};

REGISTER_COMPONENT(Lever)

}  // namespace
