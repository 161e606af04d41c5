#pragma once

// The one include of a stage script: the engine, the common building blocks, and what many scripts do.
// More helpers come with these headers:
//   blocks/actions.h                        Win, Lose, WinAfter, LoseAfter, PlaySound, BurstOrExplode, ShotHit
//   blocks/hazards/blast.h                  SpawnBlast, SpawnDeadlyBlast, SpawnHarmlessBlast, PlayBlastSound
//   blocks/hazards/blood.h                  SpillBloodAtHip, SpillBloodBesideHip, SpillBlood, DrawBlood
//   blocks/hazards/hurt_object_controller.h IsHurtObject, IsBloodyHurtObject, IsArmed
//   blocks/characters/character.h           HipOf, BodiesOf, SetKinematic, SwitchOffControls
// What only a family of stages has in common is in stages/shared/, to be included by name, and so is a building block
// that only a few stages use: allies, the dog's caption, path and custom following, the cuttable rope, touchable
// objects and custom collision handling.
// Wherever a helper takes a scene object, a reference to any component of that object will do.

#include <algorithm>

#include "stages/precompiled.h"

// Waiting: one way for each job. The clocks differ, and a stage is timed on the one it has, so keep it.
//   After(seconds, action)                 one wait of the script's own, then one call, in game time;
//   co_await Seconds(seconds)              several waits in one chain, in a `Routine` that `Start` runs;
//   Tween().DelayedCall(seconds, action)   one wait on the tweens' clock, for a step of a chain of tweens, or a wait
//                                          that must be `Keyed`, killed or `Unscaled` as a tween is. Alone, it is
//                                          also right for a wait that must outlive the hiding of its maker's object,
//                                          and for one that the stage is timed on: a tween counts the frame that
//                                          makes it, where a routine's wait starts with the next, and it is called in
//                                          the tweens' turn of its frame, after the routines;
//   Tween().Sequence()...Interval(seconds) waits between tweens, where the other steps are tweens themselves;
//   Invoke(this, seconds, action)          a wait counted in physics steps, which keeps time with the bodies.
// A blast's sound is `PlayBlastSound()`; a switch that only sounds like a charge has a `TNTSound` in its template.
// Clean-up: the engine ends a script's subscriptions when it is disabled, its routines when its object is hidden, and
// its tweens with what they move or with its scene. A stage script lives as long as its scene, so it needs none. A
// tween outlives the disabling of the component that made it, so a prop that goes while the stage plays on kills its
// own in `Disabled`.
using ExtensionComponent::Invoke;
// The one-axis setters: `SetLocalAngleY(object, 90)`.
using namespace ExtensionTransform;

/// Gives the stage another number of shots.
void SetShots(int count);
/// The main camera's object, for shaking or moving it.
Ref<SceneObject> CameraObject();
/// Moves the hint on to `step` after so many game seconds. The delay has the script as its key.
TweenHandle ShowHintAfter(Ref<Component> script, float seconds, int step);

// Objects

/// Skips those that are gone.
template <class T>
void SetAllActive(const std::vector<Ref<T>>& objects, bool active) {
    for (const Ref<SceneObject> object : objects) {
        if (object) object->SetActive(active);
    }
}
/// The place in a list of the entry on that object, or -1: which of several switches was shot.
template <class T>
int IndexOf(const std::vector<Ref<T>>& list, Ref<SceneObject> object) {
    const auto found = std::ranges::find_if(list, [&](Ref<SceneObject> entry) { return entry && entry == object; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
/// Subscribes one handler to every switch of a list, until the script is disabled.
template <class Script, class Switch, class Handler>
void ListenToSwitches(Script* script, const std::vector<Ref<Switch>>& switches, Handler handler) {
    for (const Ref<Switch> each : switches) {
        if (each) script->ListenWhileEnabled(each->SwitchEvent, handler);
    }
}
/// Fires every switch of a group but the one on `fired`; each member's own handler passes over those that have fired.
void FireTheOthers(const std::vector<Ref<SwitchObject>>& group, Ref<SceneObject> fired);
/// Bursts every member of a group from its cracked state, and explodes each outright once its burst has finished.
void BurstThenExplodeAll(const std::vector<Ref<SwitchObject>>& group);
/// Switches every collider on the object itself, its tap area included. An absent object is skipped.
void SetCollidersEnabled(Ref<SceneObject> object, bool enabled);
/// Whether a collider's world bounds, on or off, hold an object's position plus `offset`.
bool IsInside(Ref<Collider> box, Ref<SceneObject> object, Vec3 offset = {});
float DistanceBetween(Ref<SceneObject> a, Ref<SceneObject> b);

// Tween components: each takes the first on the object or its descendants.

Ref<TweenComponent> TweenOn(Ref<SceneObject> object);
void PlayTweenOn(Ref<SceneObject> object);
/// Does nothing if there is none.
void FreezeTweenOn(Ref<SceneObject> object);

// Bodies

/// Lets the object's body fall: no longer kinematic, with gravity. One that is gone is skipped.
void Drop(Ref<SceneObject> object);
/// Stops the object's body, and then pushes it for one step.
void Launch(Ref<SceneObject> object, Vec3 force);
/// An explosion's force on every body of a character. It moves only those that are dynamic by the end of the frame.
void BlowAway(Ref<SceneObject> character, float strength, Vec3 centre, float radius, float upward = 0);

// Charges: each hides the charge and leaves a blast at its position plus `offset`. Neither makes a sound.

/// The usual offset, which keeps the fireball clear of the ground.
inline constexpr Vec3 kAboveAndInFront{0, 1, -1};

/// With `SpawnBlast`.
Ref<SceneObject> BlowUp(Ref<SceneObject> charge, Vec3 offset = {});
/// With `SpawnHarmlessBlast`.
Ref<SceneObject> BlowUpHarmlessly(Ref<SceneObject> charge, Vec3 offset = {});
/// With `SpawnBlast` at `kAboveAndInFront`, and `killZone` shown in the charge's place.
Ref<SceneObject> BlowUpWithKillZone(Ref<SceneObject> charge, Ref<SceneObject> killZone);

// Characters

/// The animator on the object itself.
Ref<Animator> AnimatorOf(Ref<SceneObject> character);
/// Stands him upright at a world yaw: 180 faces the camera, 90 right and -90 left.
void Face(Ref<SceneObject> character, float yaw);
/// "Action" and "ChangeAction". The template says which clip the number stands for.
void StrikePose(Ref<SceneObject> character, int pose);
/// Sends the object's `ObjectMovement` along the children of `path`; its `MoveDone` tells of the arrival.
void SendAlong(Ref<SceneObject> mover, Ref<SceneObject> path, float speed);
/// After `lead` seconds the mark over a startled character pops up, stays a moment and shrinks away.
/// The sequence has the script as its key; add what he does next with `Call`.
TweenSequence PopAlertMark(Ref<Component> script, Ref<SceneObject> mark, float lead);

// Ropes. A load or a rope that is gone is skipped.

/// The load stays tied, but no rope pulls or holds it any more.
void IgnoreRopes(Ref<SceneObject> load);
/// The same, and its mass becomes 5, so that it lands hard.
void WeighDown(Ref<RigidBody> load);
/// Destroys the load's `RopeLink` and `RopeCollider`, so that it leaves its ropes for good.
void DetachFromRopes(Ref<SceneObject> load);
/// Lets a hanging load fall: it ignores its ropes, and keeps only the given `Freeze` flags.
void DropLoad(Ref<SceneObject> load, int frozen = Freeze::None);
/// Tears a rope where the last shot hit, and returns the element.
std::optional<int> CutAtShot(Ref<RopeLine> rope);
/// Plays the balloon's burst, which is its animator, and lets go of the rope's attachment to it.
void PopBalloon(Ref<SceneObject> balloon, Ref<RopeLine> rope = {}, int attachment = 0);
