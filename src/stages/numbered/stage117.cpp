/*
 * Runs a timed scene from the tap to the gunshot and decides the stage from three deaths. The tap
 * starts a wait, after which two sequences walk the pair in, and the longer one goes on to take
 * the gunman through his shot. Ropes and door switch act independently of that timeline. The death
 * handlers set flags that both the shot and the verdict read, so a kill at the right moment
 * changes how the scene ends.
 */
#include "stages/script.h"

namespace {

/// Poses of the three people.
enum Pose117 { Aiming = 1, Walking = 2, Standing = 3 };

/// A gunman waits behind the front door while a second target and a woman walk up outside; soon after they stop,
/// he fires through the doorway. Two spiked weights hang on ropes, and a switch raises the door. Both targets must die
/// and she must live.
class Stage117 final : public Component {
    Ref<SceneObject> _toge;
    Ref<SwitchObject> _fakeRope;
    Ref<SceneObject> _toge2;
    Ref<SwitchObject> _fakeRope2;
    List<Ref<SceneObject>> saws;
    // Order matters: the first entry has to be the gunman, because its death sets the flag that
    // holds back his shot.
    List<Ref<Enermy>, 2> enermies;
    Ref<Enermy> ally;
    Ref<Animator> Target1;
    Ref<Animator> Target2;
    Ref<Animator> Target3;
    Ref<SceneObject> gun;
    Ref<SceneObject> bullet;
    Ref<SceneObject> frontDoor;
    Ref<SwitchObject> switcher;
    Ref<SceneObject> targetIndicator;
    LayerMask RopeMask;
    bool _isTarget1Dead = false;
    bool _isTarget2Dead = false;
    bool _isAllyDead = false;
    FIELDS(_toge, _fakeRope, _toge2, _fakeRope2, saws, enermies, ally, Target1, Target2, Target3, gun, bullet,
           frontDoor, switcher, targetIndicator, RopeMask, _isTarget1Dead, _isTarget2Dead, _isAllyDead)

    void Enabled() override {
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage117::FakeRope_SwitchEvent);
        ListenWhileEnabled(_fakeRope2->SwitchEvent, &Stage117::FakeRope_SwitchEvent2);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage117::StartStage);
        ListenWhileEnabled(switcher->SwitchEvent, &Stage117::DoorOpen);
        ListenWhileEnabled(enermies.at(0)->OnDead, &Stage117::OnTarget1Dead);
        ListenWhileEnabled(enermies.at(1)->OnDead, &Stage117::OnTarget2Dead);
        ListenWhileEnabled(ally->OnDead, &Stage117::OnAllyDead);
        Pose(Target1, Aiming);
        Pose(Target2, Standing);
        Pose(Target3, Standing);
    }

    static void Pose(Ref<Animator> animator, int pose) { StrikePose(animator->Object(), pose); }

    void StartStage() {
        // He fires 4 + 3 + 0.25 + 1 = 8.25 seconds after the tap, so that is how long there is to
        // stop him.
        Tween().DelayedCall(4, [this] { StartMoveTarget2And3(); }).Keyed(this);
    }

    void StartMoveTarget2And3() {
        Pose(Target2, Walking);
        Pose(Target3, Walking);
        targetIndicator->SetActive(true);
        const Ref<SceneObject> gunman = Target1->Object();
        const TweenMaker tween = Tween();
        tween.Sequence()
            .Keyed(this)
            .Append(tween.LocalMoveX(Target2->Object(), -3.06f, 3).Linear())
            .Call([this] { Pose(Target2, Standing); })
            .Interval(0.25f)
            .Call([this] { targetIndicator->SetActive(false); })
            .Interval(1)
            .Call([this] {
                // The return leaves only this call, not the sequence: the recoil and the hiding of
                // gun and bullet still follow.
                if (_isTarget1Dead || _isAllyDead) return;
                Target1->Play("Character_Handgun_Shoot");
                gun->SetActive(true);
            })
            .Interval(0.1f)
            .Call([this] {
                // He may have died in the 0.1 seconds since the last check, so the flag is read
                // again before the bullet shows.
                if (_isTarget1Dead) return;
                bullet->SetActive(true);
                // The flight gets its own sequence so that the recoil can play meanwhile. It lasts
                // 0.25 seconds, as long as the 0.05 + 0.05 + 0.15 after which the outer sequence
                // hides the bullet as well.
                Tween().Sequence().Keyed(this).Append(Tween().LocalMoveX(bullet, -0.25f, 0.25f)).Call([this] {
                    bullet->SetActive(false);
                });
            })
            // The recoil jerks him back, dead or alive.
            .Append(tween.LocalRotate(gunman, {-15, -101.67f, 0}, 0.05f).Eased(Ease::OutBack))
            .Append(tween.LocalRotate(gunman, {-5, -101.67f, 0}, 0.05f).Eased(Ease::InBack))
            .Call([this] { Target1->SetSpeed(0); })
            .Interval(0.15f)
            .Call([this] { bullet->SetActive(false); })
            .Interval(0.75f)
            .Call([this] {
                // His animation has stood still since the recoil, for 0.15 + 0.75 = 0.9 seconds;
                // without this he would stay frozen.
                Target1->SetSpeed(1);
                gun->SetActive(false);
                bullet->SetActive(false);
            });
        // Runs beside the first sequence and takes the same 3 seconds, so both walkers stop
        // together.
        tween.Sequence().Keyed(this).Append(tween.LocalMoveX(Target3->Object(), 0, 3).Linear()).Call([this] {
            Pose(Target3, Standing);
        });
    }

    void DoorOpen(bool isOn, Ref<SceneObject>) {
        // Switching off is ignored, so a raised door is not lowered again.
        if (!isOn) return;
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(frontDoor, 22.5f, 4.5f).Linear());
        Tween().DelayedCall(1, [] { HintIndicator::ShowAimByIndex(2); }).Keyed(this);
    }

    void FakeRope_SwitchEvent() {
        StopWeight(_toge);
        Tween().DelayedCall(1, [] { HintIndicator::ShowAimByIndex(3); }).Keyed(this);
    }
    void FakeRope_SwitchEvent2() { StopWeight(_toge2); }

    /// A weight's own swing stops a second after its rope goes.
    void StopWeight(Ref<SceneObject> weight) {
        // Tweens keyed to the weight end at once, while its swing component is looked up and
        // disabled only after the delay; a weight without one is left alone.
        Tween().Kill(weight);
        Tween()
            .DelayedCall(1,
                         [weight] {
                             if (const Ref<TweenComponent> swing = TweenOn(weight)) swing->SetEnabled(false);
                         })
            .Keyed(this);
    }

    void OnTarget1Dead() {
        _isTarget1Dead = true;
        gun->SetActive(false);
        // Each target's handler looks for the other's flag, so whichever dies second starts the
        // win. If she is already dead, neither does.
        if (_isTarget2Dead && !_isAllyDead) WinLater();
    }

    void OnTarget2Dead() {
        _isTarget2Dead = true;
        if (_isTarget1Dead && !_isAllyDead) WinLater();
    }

    void OnAllyDead() {
        _isAllyDead = true;
        Tween().DelayedCall(2, [] { Lose(); }).Keyed(this);
    }

    void WinLater() {
        Tween().DelayedCall(2, [] { Win(); }).Keyed(this);
    }
};

REGISTER_COMPONENT(Stage117)

}  // namespace
