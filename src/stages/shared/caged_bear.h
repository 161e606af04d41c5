#pragma once

#include "stages/script.h"

/// The base of the stages in which a lever lets a bear out of its cage. A second after it is let out, it walks its
/// legs from wherever it stands, and strikes.
class CagedBear : public Component {
protected:
    /// Two legs to the right and nearer, a strike, and the target's death: his `Death()`.
    template <class Target>
    Routine AttackTarget(Ref<Target> target) {
        co_await SetOff();
        co_await Walk(135, {3, 0, -3});
        co_await Walk(45, {3, 0, 2});
        co_await Maul();
        target->Death();
    }

    /// A short way to the right, a strike, and the death of the person to protect: his `Death()`.
    template <class Person>
    Routine AttackPerson(Ref<Person> person) {
        co_await SetOff();
        co_await Tween().LocalMoveX(Bear, Bear->LocalPosition().x + 1.5f, 0.75f).Linear();
        co_await Maul();
        person->Death();
    }

    Routine SetOff() {
        co_await Seconds(1);
        BearAnim->SetTrigger("Walk");
    }

    /// Turns to a yaw and walks by so much, linearly.
    TweenHandle Walk(float yaw, Vec3 by) {
        Face(Bear, yaw);
        return Tween().LocalMove(Bear, Bear->LocalPosition() + by, kLegSeconds).Linear();
    }

private:
    static constexpr float kLegSeconds = 1.5f;

    /// Its triggers are "Walk" and "Attack".
    Ref<Animator> BearAnim;
    Ref<SceneObject> Bear;
    FIELDS(BearAnim, Bear)

    Routine Maul() {
        BearAnim->SetTrigger("Attack");
        co_await Seconds(1);
    }
};
