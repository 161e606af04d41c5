/*
 * Turns each switch and trigger into a flag or a movement of the gorilla, so the outcome depends
 * on the order in which things are shot. The banana starts the walk, the walk can bring the
 * gorilla to the trigger that permits a fall, and breaking the shelf then runs the fall and the
 * attack. The bomb and door flags are read again when the fall ends, so either can still change
 * what happens after the shelf has gone.
 */
#include "blocks/hazards/bomb.h"
#include "stages/script.h"

namespace {

/// A gorilla sits on a shelf over the villain. A banana dropped on the shelf lures it along to where breaking the shelf
/// drops it onto him. A bomb that bursts on anything but a floor kills the gorilla; the door lets him get away.
class StageGorilla final : public Component {
    static constexpr float kWalk = 4;
    static constexpr float kWalkSeconds = 3.5f;
    static constexpr float kFall = 6.6f;
    static constexpr float kFallSeconds = 0.75f;
    static constexpr float kFallDelay = 0.2f;
    static constexpr float kChestHitSeconds = 2;
    static constexpr Vec3 kPounce{0.3f, 0, 0};
    static constexpr float kPounceSeconds = 0.75f;
    static constexpr float kBiteAfter = 0.6f;

    Ref<SwitchObject> RopeTriggerBomb;
    Ref<SwitchObject> RopeTriggerBanana;
    Ref<SwitchObject> _switchBrokeShell;
    Ref<SwitchObject> _doorSwitch;
    Ref<TriggerWithPlayer> _GrozillaCanFall;
    Ref<TriggerWithPlayer> _bananOnShelve;
    // This member shares its name with its type, as Enermy does below. The "class" here and the
    // "::" there make the compiler look up the type instead of the member.
    Ref<class Bomb> Bomb;
    Ref<Animator> KongAnimator;
    Ref<::Enermy> Enermy;
    Ref<RopeLink> BananaRigid;
    FIELDS(RopeTriggerBomb, RopeTriggerBanana, _switchBrokeShell, _doorSwitch, _GrozillaCanFall, _bananOnShelve, Bomb,
           KongAnimator, Enermy, BananaRigid)

    bool kongCanFall = false;
    bool bannaOnShelve = false;
    bool shelveBroken = false;
    bool KongWasDead = false;
    bool doorWarOpen = false;

    void Enabled() override {
        ListenWhileEnabled(RopeTriggerBomb->SwitchEvent, &StageGorilla::TearRopeBomb);
        ListenWhileEnabled(RopeTriggerBanana->SwitchEvent, &StageGorilla::TearRopeBanana);
        ListenWhileEnabled(Bomb->ExploseBomb, &StageGorilla::BombExplose);
        ListenWhileEnabled(_bananOnShelve->TriggerPlayer, &StageGorilla::BannaOnShelve);
        ListenWhileEnabled(_GrozillaCanFall->TriggerPlayer, &StageGorilla::KongCanFall);
        ListenWhileEnabled(_switchBrokeShell->SwitchEvent, &StageGorilla::ShelveWasBroke);
        ListenWhileEnabled(_doorSwitch->SwitchEvent, &StageGorilla::DoorOpen);
    }

    Ref<SceneObject> Kong() const { return KongAnimator->Object(); }

    /// A rope's switch is on its tap area; the rope goes with it.
    static void HideRopeOf(Ref<SceneObject> tapped) {
        (tapped->Get<RopeLine>() ? tapped : tapped->Parent())->SetActive(false);
    }

    void TearRopeBomb(bool, Ref<SceneObject> rope) { HideRopeOf(rope); }

    void TearRopeBanana(bool, Ref<SceneObject> rope) {
        HideRopeOf(rope);
        // Hiding the rope is not enough here: the banana's own link is also told to ignore ropes.
        BananaRigid->SetIgnoresRopes(true);
    }

    void BombExplose(bool onFloor) {
        if (onFloor) return;
        // Stops a walk in progress. The walk clears isWalking only on completing, so it is cleared
        // by hand here and in ShelveWasBroke.
        Tween().Kill(Kong());
        KongAnimator->SetBool("isWalking", false);
        KongAnimator->SetBool("isDead", true);
        KongWasDead = true;
    }

    void BannaOnShelve(bool value, Ref<SceneObject>) {
        bannaOnShelve = value;
        // The banana may arrive after the shelf has broken or the gorilla has died, and neither
        // may start a walk.
        if (value && !shelveBroken && !KongWasDead) MoveKong();
    }

    void MoveKong() {
        KongAnimator->SetBool("isWalking", true);
        Tween().LocalMoveX(Kong(), Kong()->Position().x + kWalk, kWalkSeconds).Eased(Ease::Linear).OnComplete([this] {
            KongAnimator->SetBool("isWalking", false);
        });
    }

    // Entering and leaving both count, and the flag is never cleared: having reached the spot once
    // is enough.
    void KongCanFall(bool, Ref<SceneObject>) { kongCanFall = true; }

    void ShelveWasBroke() {
        // Set before the early return, so a banana landing later cannot start a walk even when the
        // gorilla did not fall.
        shelveBroken = true;
        Tween().Kill(Kong());
        KongAnimator->SetBool("isWalking", false);
        if (!kongCanFall) return;
        // The landing height is fixed now: from y = 8 it drops to 1.4. With the 0.2 s delay and
        // the 0.75 s fall, the attack begins about 0.95 s after the shelf breaks.
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kFallDelay)
            .Append(Tween().MoveY(Kong(), Kong()->Position().y - kFall, kFallSeconds).Eased(Ease::InSine))
            .Call([this] {
                // A gorilla the bomb killed still falls with the shelf, but it does not get up to attack.
                if (!KongWasDead) Start(KongAttack());
            });
    }

    Routine KongAttack() {
        const Vec3 scale = Kong()->LocalScale();
        Kong()->SetLocalScale({scale.x, scale.y, -scale.z});
        // Read once, on landing. With the door open the gorilla beats its chest for 2 s and nobody
        // is bitten; a door opened later does not call off an attack already begun.
        if (doorWarOpen) {
            KongAnimator->SetBool("isChestHit", true);
            co_await Seconds(kChestHitSeconds);
            KongAnimator->SetBool("isChestHit", false);
            co_return;
        }
        KongAnimator->SetBool("isAttacking", true);
        // Aims at where the villain is now and does not follow him. The bite comes at 0.6 s,
        // slightly before the 0.75 s pounce ends.
        Tween().Move(Kong(), Enermy->Object()->Position() + kPounce, kPounceSeconds).Eased(Ease::InSine);
        co_await Seconds(kBiteAfter);
        Enermy->GameClear(false);
        SpillBloodBesideHip(Enermy);
    }

    void DoorOpen() {
        doorWarOpen = true;
        const Ref<ObjectMovement> escape = Enermy->Get<ObjectMovement>();
        escape->MovePathManual();
        Enermy->RunStaticAnimation();
        // Listened for only from here, so the end of his path loses the stage only once the door
        // has let him out.
        Listen(escape->MoveDone, [] { Lose(); });
    }
};

REGISTER_COMPONENT(StageGorilla)

}  // namespace
