/*
 * Small helpers that stage scripts call to act on objects, bodies, characters and ropes. They keep
 * no state of their own, and several build on one another: the charge helpers end in a blast, and
 * the rope helpers share `IgnoreRopes`. Some skip an absent object while others use it unchecked,
 * so look at the guard before passing one that may be gone.
 */
#include "stages/script.h"

#include "blocks/ropes/cutable_rope.h"

void SetShots(int count) {
    GameManager::Instance()->ShootRemain = count;
}

Ref<SceneObject> CameraObject() {
    return Camera::Main();
}

TweenHandle ShowHintAfter(Ref<Component> script, float seconds, int step) {
    // The delay shares its key with the sequence of `PopAlertMark`, so killing the script's key
    // ends both.
    return script->Tween().DelayedCall(seconds, [step] { HintIndicator::ShowAimByIndex(step); }).Keyed(script);
}

void FireTheOthers(const std::vector<Ref<SwitchObject>>& group, Ref<SceneObject> fired) {
    for (const Ref<SwitchObject> member : group) {
        if (member && member->Object() != fired) member->TriggerSwitch();
    }
}

void BurstThenExplodeAll(const std::vector<Ref<SwitchObject>>& group) {
    for (const Ref<SwitchObject> member : group) {
        if (!member) continue;
        const Ref<SceneObject> piece = member->Object();
        // The callback keeps its own reference to the piece, since it can run after this loop has
        // ended and the piece may be gone by then.
        Fracture::Burst(piece, [piece](float seconds) {
            if (seconds > 0 && piece) Fracture::Explode(piece);
        });
    }
}

void SetCollidersEnabled(Ref<SceneObject> object, bool enabled) {
    if (!object) return;
    for (const Ref<Collider> collider : object->GetAll<Collider>()) collider->SetEnabled(enabled);
}

bool IsInside(Ref<Collider> box, Ref<SceneObject> object, Vec3 offset) {
    // Only one point is tested, so the object's own size does not count.
    return box->WorldBounds().Contains(object->Position() + offset);
}

float DistanceBetween(Ref<SceneObject> a, Ref<SceneObject> b) {
    return Distance(a->Position(), b->Position());
}

Ref<TweenComponent> TweenOn(Ref<SceneObject> object) {
    return object->GetInChildren<TweenComponent>(Search::All);
}

void PlayTweenOn(Ref<SceneObject> object) {
    // Expects a tween component to be there, unlike `FreezeTweenOn`, which checks.
    TweenOn(object)->PlayForward();
}

void FreezeTweenOn(Ref<SceneObject> object) {
    if (object && TweenOn(object)) TweenOn(object)->SetEnabled(false);
}

void Drop(Ref<SceneObject> object) {
    if (!object) return;
    // The object may be absent, but one that is present needs a body.
    const Ref<RigidBody> body = object->Get<RigidBody>();
    body->SetKinematic(false);
    body->SetGravity(true);
}

void Launch(Ref<SceneObject> object, Vec3 force) {
    const Ref<RigidBody> body = object->Get<RigidBody>();
    // Halting first makes the push start from rest, whatever the body was doing before.
    body->Halt();
    body->AddForce(force);
}

void BlowAway(Ref<SceneObject> character, float strength, Vec3 centre, float radius, float upward) {
    for (const Ref<RigidBody> body : BodiesOf(character)) body->AddExplosionForce(strength, centre, radius, upward);
}

Ref<SceneObject> BlowUp(Ref<SceneObject> charge, Vec3 offset) {
    Hide(charge);
    return SpawnBlast(charge->Position() + offset);
}

Ref<SceneObject> BlowUpHarmlessly(Ref<SceneObject> charge, Vec3 offset) {
    Hide(charge);
    return SpawnHarmlessBlast(charge->Position() + offset);
}

Ref<SceneObject> BlowUpWithKillZone(Ref<SceneObject> charge, Ref<SceneObject> killZone) {
    // The zone sits exactly on the charge, while the blast is offset: for a charge at (3, 0, 2)
    // the zone is at (3, 0, 2) and the blast at (3, 1, 1).
    killZone->SetPosition(charge->Position());
    Show(killZone);
    return BlowUp(charge, kAboveAndInFront);
}

Ref<Animator> AnimatorOf(Ref<SceneObject> character) {
    return character->Get<Animator>();
}

void Face(Ref<SceneObject> character, float yaw) {
    character->SetAngles({0, yaw, 0});
}

void StrikePose(Ref<SceneObject> character, int pose) {
    AnimatorOf(character)->StrikePose(pose);
}

void SendAlong(Ref<SceneObject> mover, Ref<SceneObject> path, float speed) {
    const Ref<ObjectMovement> movement = mover->Get<ObjectMovement>();
    // The path has to be set before the move is started along it.
    movement->SetPathManual(path, speed);
    movement->MovePathManual();
}

TweenSequence PopAlertMark(Ref<Component> script, Ref<SceneObject> mark, float lead) {
    const TweenMaker tween = script->Tween();
    // With a lead of 1 second the mark peaks at 1.2, settles at 1.3, holds until 1.8 and is gone
    // at 1.9.
    return tween.Sequence()
        .Keyed(script)
        .Interval(lead)
        .Append(tween.Scale(mark, 1.3f, 0.2f).Linear())
        .Append(tween.Scale(mark, 1, 0.1f).Linear())
        .Interval(0.5f)
        .Append(tween.Scale(mark, 0, 0.1f).Linear());
}

void IgnoreRopes(Ref<SceneObject> load) {
    if (load && load->Get<RopeLink>()) load->Get<RopeLink>()->SetIgnoresRopes(true);
}

void WeighDown(Ref<RigidBody> load) {
    if (load) load->SetMass(5);
    IgnoreRopes(load);
}

void DetachFromRopes(Ref<SceneObject> load) {
    if (!load) return;
    DestroyComponent(load->Get<RopeLink>());
    DestroyComponent(load->Get<RopeCollider>());
}

void DropLoad(Ref<SceneObject> load, int frozen) {
    if (!load) return;
    load->Get<RigidBody>()->SetFrozen(frozen);
    IgnoreRopes(load);
}

std::optional<int> CutAtShot(Ref<RopeLine> rope) {
    // Empty both when the rope is gone and when no element was found at the shot; nothing is torn
    // then.
    const std::optional<int> element = rope ? ElementToCut(rope, ShotPoint()) : std::nullopt;
    if (element) rope->Tear(*element);
    return element;
}

void PopBalloon(Ref<SceneObject> balloon, Ref<RopeLine> rope, int attachment) {
    balloon->GetInChildren<Animator>(Search::All)->SetEnabled(true);
    // The rope is optional, but the balloon must have an animator on it or below it.
    if (rope) rope->Release(attachment);
}
