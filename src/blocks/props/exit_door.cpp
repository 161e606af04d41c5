/*
 * Runs the escape as one routine of awaited steps: the character turns, the door opens, a short
 * animation plays, and the run follows. The target can die during any wait, so its life is checked
 * on entry, before the run and again before the stage is lost.
 */
#include "blocks/actions.h"
#include "blocks/characters/enermy.h"
#include "blocks/movement/patrol_movement.h"
#include "engine/tween/tween.h"

namespace {

/// A patrolling target who reaches it turns, runs out through it, and the stage is lost.
class ExitDoor final : public Component {
    bool _processing = false;
    Ref<SceneObject> _character;
    FIELDS(_processing, _character)

    void TriggerEnter(Ref<Collider> other) override {
        if (_processing || !IsCharacterBody(other) || !_character->Get<Enermy>()->IsAlive()) return;
        // Set before the routine starts, so that another collider entering cannot start a second
        // escape.
        _processing = true;
        _character->GetInParents<PatrolMovement>()->SetIsStop(true);
        Start(IEProcess());
    }

    Routine IEProcess() {
        const Ref<Enermy> target = _character->Get<Enermy>();
        co_await Tween().Rotate(_character, _character->Angles() + Vec3(0, -90, 0), 0.25f);
        co_await Tween().Rotate(Object(), Vec3(0, -90, 0), 0.5f);
        target->RunStaticAnimation();
        co_await Seconds(0.5f);
        // A corpse does not get away.
        if (!target->IsAlive()) co_return;
        // The run below is keyed to this component, so a death on the way stops it through the
        // same key.
        Listen(target->OnDead, [this] { Tween().Kill(this); });
        // Forward is read after the turn, so the run goes the way the character now faces.
        co_await Tween()
            .Move(_character, _character->Position() + _character->Forward() * 20.0f, 2)
            .Linear()
            .Keyed(this);
        if (target->IsAlive()) target->GameOverWithoutDeath();
    }
};

REGISTER_COMPONENT(ExitDoor)

}  // namespace
