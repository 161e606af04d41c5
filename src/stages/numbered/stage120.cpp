#include "blocks/characters/ally.h"
#include "stages/script.h"

namespace {

/// Poses of the two diners.
enum Pose120 { Seated = 1, Running = 3, Startled = 5 };

/// A guest and the target dine at their tables. A shot at a table or a dish startles whoever sits there, who runs
/// off; a shot at a dish bursts the table too. The charge bursts what holds up two lamps, which fall on both seats.
/// The target who gets away loses the stage.
class Stage120 final : public Component {
    Ref<SwitchObject> _tnt;
    Ref<SwitchObject> _guestTable;
    Ref<Animator> _enemyAnim;
    Ref<Animator> _guestAnim;
    Ref<ObjectMovement> _guestMovement;
    List<Ref<SceneObject>> _listExplosiveObj;
    Ref<SwitchObject> _enemyTable;
    Ref<RigidBody> _hurtObject1;
    Ref<RigidBody> _hurtObject2;
    Ref<SceneObject> _dangerousMark;
    Ref<SwitchObject> _allyFood;
    Ref<SwitchObject> _enemyFood1;
    Ref<SwitchObject> _enemyFood2;
    Ref<SceneObject> _enemyDangerousMark;
    Ref<ObjectMovement> _enemyMovement;
    bool _isGuestEscape = false;
    bool _isEnemyEscape = false;
    FIELDS(_tnt, _guestTable, _enemyAnim, _guestAnim, _guestMovement, _listExplosiveObj, _enemyTable, _hurtObject1,
           _hurtObject2, _dangerousMark, _allyFood, _enemyFood1, _enemyFood2, _enemyDangerousMark, _enemyMovement,
           _isGuestEscape, _isEnemyEscape)

    void Enabled() override {
        ListenWhileEnabled(_guestTable->SwitchEvent, &Stage120::GuestTable_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage120::TNT_SwitchEvent);
        ListenWhileEnabled(_allyFood->SwitchEvent, &Stage120::AllyFood_SwitchEvent);
        ListenWhileEnabled(_enemyTable->SwitchEvent, &Stage120::EnemyTable_SwitchEvent);
        ListenWhileEnabled(_enemyFood1->SwitchEvent, &Stage120::EnemyFood_SwitchEvent);
        ListenWhileEnabled(_enemyFood2->SwitchEvent, &Stage120::EnemyFood_SwitchEvent);
        ListenWhileEnabled(_enemyMovement->MoveDone, &Stage120::Enemy_MoveDone);
        ListenWhileEnabled(Ally::Dead, &Stage120::Ally_Dead);
        ListenWhileEnabled(Enermy::Dead, &Stage120::Enemy_Dead);
    }

    void FirstActive() override {
        StrikePose(_guestAnim->Object(), Seated);
        Invoke(this, 0.5f, [this] { StrikePose(_enemyAnim->Object(), Seated); });
    }

    void GuestTable_SwitchEvent() { StartleGuest(false); }
    void AllyFood_SwitchEvent() { StartleGuest(true); }

    void StartleGuest(bool bySpill) {
        if (_isGuestEscape) return;
        _isGuestEscape = true;
        if (bySpill) BurstOrExplode(_guestTable->Object());
        StrikePose(_guestAnim->Object(), Startled);
        RunOff(_guestAnim, _dangerousMark, _guestMovement);
    }

    void EnemyTable_SwitchEvent() { StartleEnemy(false); }
    void EnemyFood_SwitchEvent() { StartleEnemy(true); }

    // Unlike the guest's, his table bursts after he has jumped up.
    void StartleEnemy(bool bySpill) {
        if (_isEnemyEscape) return;
        _isEnemyEscape = true;
        StrikePose(_enemyAnim->Object(), Startled);
        if (bySpill) BurstOrExplode(_enemyTable->Object());
        RunOff(_enemyAnim, _enemyDangerousMark, _enemyMovement);
    }

    /// The mark's sequence has the mover as its key, so that a death cuts the flight short.
    static void RunOff(Ref<Animator> animator, Ref<SceneObject> mark, Ref<ObjectMovement> movement) {
        PopAlertMark(movement, mark, 0.3f).Call([animator, movement] {
            StrikePose(animator->Object(), Running);
            movement->MovePathManual();
        });
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> shot) {
        SpawnHarmlessBlast(shot->Position(), Object()->Parent());
        _tnt->Object()->SetActive(false);
        for (const Ref<SceneObject> each : _listExplosiveObj) {
            if (each) BurstOrExplode(each);
        }
        _hurtObject1->SetKinematic(false);
        _hurtObject2->SetKinematic(false);
    }

    void Enemy_MoveDone() { Lose(); }

    void Ally_Dead() { Stop(_dangerousMark, _guestMovement); }
    void Enemy_Dead() { Stop(_enemyDangerousMark, _enemyMovement); }

    static void Stop(Ref<SceneObject> mark, Ref<ObjectMovement> movement) {
        mark->SetActive(false);
        movement->Tween().Kill(movement);
        movement->StopMove();
    }
};

REGISTER_COMPONENT(Stage120)

}  // namespace
