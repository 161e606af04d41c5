#include "stages/script.h"

namespace {

/// Poses of the target.
enum Pose75 { AtDoor = 2, Running = 3 };

/// The floor of the room, which notices the charge landing on it.
class Floor75 final : public Component {
public:
    bool IsTNTOnFloor = false;

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (!other->Object()->NameContains("TNTBarrel")) return;
        if (const Ref<BoxCollider> own = Get<BoxCollider>()) own->SetEnabled(false);
        IsTNTOnFloor = true;
    }
};

/// A barrel that brakes, and brakes the charge, when the two meet.
class Barrel75 final : public Component {
    static constexpr float kBrakeDrag = 5;

    void CollisionEnter(const Collision& collision) override {
        if (!collision.object->NameContains("TNTBarrel")) return;
        if (collision.body) collision.body->SetDrag(kBrakeDrag);
        if (const Ref<RigidBody> own = Get<RigidBody>()) own->SetDrag(kBrakeDrag);
    }
};

/// The doorway: it holds the first barrel that rolls in, and tells whether that blocks the door.
class BlockBarrelCheckBox final : public Component {
public:
    bool IsBlock = false;

private:
    Ref<RigidBody> _blockBarrel;
    Ref<RigidBody> _tntBarrel;
    FIELDS(_blockBarrel, _tntBarrel)

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> object = other->Object();
        if (object->NameContains("BlockBarrel")) {
            Get<BoxCollider>()->SetEnabled(false);
            _blockBarrel->SetKinematic(true);
            IsBlock = true;
        }
        if (object->NameContains("TNTBarrel")) {
            Get<BoxCollider>()->SetEnabled(false);
            _tntBarrel->SetKinematic(true);
        }
    }
};

/// Two caution signs knock a barrel each: one into the doorway, the charge along its shelf. With the charge on the
/// floor, its blast sends the target running for the door, where a blocked one traps him in the flames.
class Stage75 final : public Component {
    static constexpr float kPush = 500;
    static constexpr float kRunSpeed = 5;

    Ref<Enermy> _enemy;
    Ref<SwitchObject> _signCaution1;
    Ref<SwitchObject> _signCaution2;
    /// May be left out.
    Ref<SwitchObject> _canBreakFloor;
    Ref<SwitchObject> _tntBarrel;
    Ref<SwitchObject> _barrel;
    Ref<Floor75> _floor;
    Ref<SceneObject> _konnanPath;
    Ref<SceneObject> _escapePath;
    Ref<SceneObject> _doorPath;
    Ref<BlockBarrelCheckBox> _blockBarrelCheck;
    Ref<SceneObject> _door;
    List<Ref<SceneObject>> _listFire;
    FIELDS(_enemy, _signCaution1, _signCaution2, _canBreakFloor, _tntBarrel, _barrel, _floor, _konnanPath, _escapePath,
           _doorPath, _blockBarrelCheck, _door, _listFire)

    Ref<RigidBody> _caution1Body;
    Ref<RigidBody> _caution2Body;
    Ref<ObjectMovement> _enemyMoveComp;
    bool _isBreakFloor = false;
    int _step = 0;
    bool shouldShowHint = true;

    void FirstActive() override {
        _caution1Body = _barrel->Get<RigidBody>();
        _caution2Body = _tntBarrel->Get<RigidBody>();
    }

    void Enabled() override {
        _enemyMoveComp = _enemy->Get<ObjectMovement>();
        ListenWhileEnabled(_signCaution1->SwitchEvent, &Stage75::SignCaution1_SwitchEvent);
        ListenWhileEnabled(_signCaution2->SwitchEvent, &Stage75::SignCaution2_SwitchEvent);
        ListenWhileEnabled(_tntBarrel->SwitchEvent, &Stage75::TNTBarrel_SwitchEvent);
        // Only a floor switch that is there can be listened to.
        if (_canBreakFloor) ListenWhileEnabled(_canBreakFloor->SwitchEvent, &Stage75::CanBreakFloor_SwitchEvent);
        ListenWhileEnabled(_enemyMoveComp->MoveDone, &Stage75::Enemy_MoveDone);
    }

    void SignCaution1_SwitchEvent() {
        if (_caution1Body) _caution1Body->AddForce({kPush, 0, 0});
    }

    void SignCaution2_SwitchEvent() {
        if (_isBreakFloor) return;
        if (_caution2Body) _caution2Body->AddForce({-kPush, 0, 0});
        ShowHintAfter(this, 0.5f, 2);
    }

    void CanBreakFloor_SwitchEvent() {
        _isBreakFloor = true;
        ShowHintAfter(this, 1, 3);
    }

    void TNTBarrel_SwitchEvent(bool, Ref<SceneObject> barrel) {
        SpawnHarmlessBlast(barrel->Position(), Object()->Parent());
        if (!_floor->IsTNTOnFloor) return;
        SetAllActive(_listFire, true);
        Start(EscapeCourotine());
    }

    Routine EscapeCourotine() {
        co_await Seconds(0.8f);
        StrikePose(_enemy, Running);
        // His own walk would fight the run for him.
        _enemyMoveComp->StopMove();
        _enemyMoveComp->SetPathManual(_blockBarrelCheck->IsBlock ? _konnanPath : _doorPath, kRunSpeed);
        _enemyMoveComp->MovePathManual();
    }

    /// His walk from the start never ends, so the first arrival is that of his run after the blast.
    void Enemy_MoveDone() {
        const int step = _step++;
        if (step > 0) {
            Lose();
        } else if (_blockBarrelCheck->IsBlock) {
            _enemy->GameClear(false);
        } else {
            StrikePose(_enemy, AtDoor);
            Start(OpenDoorCourotine());
        }
    }

    Routine OpenDoorCourotine() {
        co_await Seconds(0.5f);
        Tween().LocalRotate(_door, {0, -170, 0}, 0.3f);
        co_await Seconds(0.3f);
        StrikePose(_enemy, Running);
        _enemyMoveComp->SetPathManual(_escapePath, kRunSpeed);
        _enemyMoveComp->MovePathManual();
        co_await Seconds(1);
        Tween().LocalRotate(_door, {0, 90, 0}, 0.3f);
    }

    void Frame() override {
        if (!_blockBarrelCheck->IsBlock || !shouldShowHint) return;
        shouldShowHint = false;
        HintIndicator::ShowAimByIndex(4);
    }
};

REGISTER_COMPONENT(Floor75)
REGISTER_COMPONENT(Barrel75)
REGISTER_COMPONENT(BlockBarrelCheckBox)
REGISTER_COMPONENT(Stage75)

}  // namespace
