/*
 * Runs a room fire on a fixed timetable and wins once both targets have died. A shot barrel starts
 * one tween sequence that lights the fires in order and, partway through, starts the two runs and
 * the door; the barrel bursts are timed separately. Each run is keyed to its target, so a death
 * can stop that run alone. The balloon and its rope are handled apart from the fire, and the bomb
 * reacts to its own collisions.
 */
#include "stages/script.h"

namespace {

/// A bomb that goes off when it lands on the object named "BombExp".
class Bomb283 final : public Component {
    /// Not used here.
    Ref<RopeLine> _rope;
    OPTIONAL_FIELDS(_rope)

    void CollisionEnter(const Collision& hit) override {
        if (hit.object->Name() != "BombExp") return;
        PlayBlastSound();
        // The blast goes under the bomb's parent, as a child of the bomb would be hidden along
        // with it on the next line.
        SpawnDeadlyBlast(Object()->Position(), Object()->Parent());
        Hide(Object());
    }
};

/// Shooting any barrel sets the room alight: the fire spreads for 3.4 s, both targets run for the door and the
/// barrels burst one by one. A balloon drifts overhead from the first tap with a bomb on its rope. Both deaths win.
class Stage283 final : public Component {
    Ref<SceneObject> _door;
    Ref<TweenComponent> _balloonMoveComp;
    Ref<Animator> _balloonExplosionAnim;
    Ref<SwitchObject> _balloon;
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    List<Ref<SceneObject>> fireParticles;
    List<Ref<SwitchObject>> barrels;
    List<Ref<Enermy>, 2> targets;
    int _enemyDead = 0;
    FIELDS(_door, _balloonMoveComp, _balloonExplosionAnim, _balloon, _rope, _fakeRope, fireParticles, barrels, targets,
           _enemyDead)

    void Enabled() override {
        ListenWhileEnabled(_balloon->SwitchEvent, &Stage283::Balloon_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage283::StartStage);
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage283::FakeRope_SwitchEvent);
        ListenWhileEnabled(targets.at(0)->OnDead, &Stage283::Enemy1_Dead);
        ListenWhileEnabled(targets.at(1)->OnDead, &Stage283::Enemy2_Dead);
        ListenToSwitches(this, barrels, &Stage283::Barrel_SwitchEvent);
        HintIndicator::ShowAimByIndex(2);
    }

    void StartStage() { _balloonMoveComp->SetEnabled(true); }

    void Balloon_SwitchEvent() {
        HintIndicator::HideAimByIndex(2);
        _balloonExplosionAnim->SetEnabled(true);
        _balloonMoveComp->SetEnabled(false);
        Hide(_rope);
    }

    // Unlike popping the balloon, this leaves its movement enabled, so it drifts on without the
    // rope.
    void FakeRope_SwitchEvent() {
        Hide(_rope);
        HintIndicator::HideAimByIndex(2);
    }

    void Barrel_SwitchEvent() {
        HintIndicator::HideAimByIndex(1);
        SpreadFire();
        int k = 1;
        for (const Ref<SwitchObject> barrel : barrels) {
            if (!barrel) break;
            const Ref<SceneObject> drum = barrel->Object();
            // Bursts come 0.35 s apart, the first after 0.35 s and the third after 1.05 s.
            Tween().DelayedCall(k * 0.35f, [this, drum] { Burst(drum); }).Keyed(this);
            ++k;
        }
    }

    /// Fire n shows fireParticles[n], step by step 0.2 s apart.
    void SpreadFire() {
        const auto fire = [this](std::initializer_list<int> indices) {
            // The indices are copied into a vector because an initializer_list does not own its
            // elements, and this call runs long after the list is gone.
            return [this, indices = std::vector<int>(indices)] {
                for (const int index : indices) Show(fireParticles.at(index));
            };
        };
        TweenSequence sequence = Tween().Sequence().Keyed(this);
        sequence.Call(fire({0, 1, 2, 3}));
        const auto step = [&](std::function<void()> call) { sequence.Interval(0.2f).Call(std::move(call)); };
        // With a step each 0.2 s, these seven end at 1.4 s. Fire 7 follows at 1.6 s together with
        // the first run and the door, the second run starts at 1.8 s, and the last fire shows at
        // 3.4 s. The highest index is 19, so fireParticles needs 20 entries.
        for (const int index : {12, 13, 14, 15, 4, 5, 6}) step(fire({index}));
        step(fire({7}));
        sequence.Call([this] {
            Start(Target1Run());
            Start(DoorOpen());
        });
        step([this] { Start(Target2Run()); });
        for (const int index : {8, 9, 10, 11, 16, 17, 18, 19}) step(fire({index}));
    }

    void Burst(Ref<SceneObject> drum) {
        // The drum may have gone during the delay before its burst.
        if (!drum) return;
        Fracture::Burst(drum, [this, drum](float seconds) {
            if (seconds != 0) return;
            if (const Ref<SwitchObject> barrel = drum->Get<SwitchObject>()) {
                // Taken off before Explode, so nothing that sets off this switch from here on can
                // start the fire again.
                barrel->SwitchEvent.Remove(this, &Stage283::Barrel_SwitchEvent);
            }
            Fracture::Explode(drum);
        });
    }

    // Takes 0.25 + 0.5 + 0.25 + 0.75 = 1.75 s, so it ends at 3.35 s on the fire's clock, just as
    // the door has shut.
    Routine Target1Run() { return Run(targets.at(0), -90, -2.73f, 0, 5.55f, 0.75f); }

    Routine Target2Run() { return Run(targets.at(1), 90, 2.73f, 0.25f, 5, 0.65f); }

    /// Off one way, back to the middle, a step forward and down, and away to the right behind the door.
    Routine Run(Ref<Enermy> target, float yaw, float firstX, float wait, float lastX, float lastSeconds) {
        // Covers a target that died before its run was due; EnemyDead sets the flag read here.
        if (target->IsDead()) co_return;
        target->RunAnimation();
        SetLocalAngleY(target, yaw);
        // The routine does not wait for this sequence, which plays on after it returns. Only the
        // key lets EnemyDead stop it.
        TweenSequence run = Tween().Sequence().Keyed(target);
        if (wait > 0) run.Interval(wait);
        run.Append(Tween().LocalMoveX(target, firstX, 0.25f).Linear())
            .Call([target, yaw] { SetLocalAngleY(target, -yaw); })
            .Append(Tween().LocalMoveX(target, 0, 0.5f).Linear())
            .Call([target] { SetLocalAngleY(target, 180); })
            .Append(Tween().LocalMoveZ(target, -1, 0.25f).Linear())
            .Join(Tween().LocalMoveY(target, 0, 0.25f).Linear())
            .Call([target] { SetLocalAngleY(target, 90); })
            .Append(Tween().LocalMoveX(target, lastX, lastSeconds).Linear())
            .Join(Tween().LocalMoveZ(target, 0.75f, 0.65f).Linear())
            .Call([target] {
                SetLocalAngleY(target, 180);
                target->IdleAnimation();
            });
    }

    Routine DoorOpen() {
        // Started at 1.6 s, the door swings open from 2.25 to 2.5 s and shuts from 3.1 to 3.35 s.
        co_await Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.65f)
            .Append(Tween().LocalRotate(_door, {0, -160, 0}, 0.25f))
            .Interval(0.6f)
            .Append(Tween().LocalRotate(_door, {0, 0, 0}, 0.25f));
    }

    void Enemy1_Dead() { EnemyDead(targets.at(0)); }

    void Enemy2_Dead() { EnemyDead(targets.at(1)); }

    void EnemyDead(Ref<Enermy> target) {
        target->SetIsDead(true);
        ++_enemyDead;
        // Stops the run where it is, so its later steps no longer turn or move the dead target or
        // set its idle animation.
        Tween().Kill(target);
        if (_enemyDead == 2) WinAfter(this, 2);
    }
};

REGISTER_COMPONENT(Bomb283)
REGISTER_COMPONENT(Stage283)

}  // namespace
