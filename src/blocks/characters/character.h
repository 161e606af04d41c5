#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/define.h"

/// The first direct child with "Hips" in its name, if there is one.
Ref<SceneObject> HipOf(Ref<SceneObject> character);
/// Calls `Enable(false)` on every `IControlable` of the object itself.
void SwitchOffControls(Ref<SceneObject> character);
/// The bodies on the object and its active descendants.
std::vector<Ref<RigidBody>> BodiesOf(Ref<SceneObject> character);
/// Skips those that are gone.
void SetKinematic(const std::vector<Ref<RigidBody>>& bodies, bool kinematic);

/// What every person shares, on his root: the idle pose, the ways to move and the steps of dying.
/// The operations that animate need an animator on the same object.
class Character : public Component {
public:
    Ref<Animator> AnimatorSelf() const { return Get<Animator>(); }
    Ref<SceneObject> GetHip() const { return HipOf(Object()); }
    /// A person lives for as long as his animator runs.
    bool IsAlive() const { return AnimatorSelf()->IsEnabled(); }

    void StopAnimation();
    virtual void IdleAnimation();
    virtual void RunAnimation();
    void RunStaticAnimation();
    void WalkStaticAnimation();
    void WalkSAnimation();
    /// Plays the jump at the speed at which a one-second clip takes `length` seconds.
    void JumpStaticAnimation(float length);
    void FallingAnimation();
    void FallingBackToIdleAnimation();
    void SetAnimationSpeed(float speed);
    /// Starts the clip in which he falls down dead, and nothing more.
    void Collapse();

    /// Switches off his movers and his animator.
    void FreezePose();
    /// He got away: his movers stop, and the stage is lost shortly.
    void GameOverWithoutDeath();

protected:
    /// Seconds from a death to the end of the stage.
    static constexpr float kEndDelay = 2;

    /// Skipped without an animator.
    void ShowIdlePose();
    /// Collapses, and calls `die` when he has hit the ground. No tween key can cancel that.
    void CollapseThen(std::function<void()> die);

private:
    Define::AnimIdle _animatorState{};
    FIELDS(_animatorState)
    CALLS(StopAnimation, IdleAnimation, RunAnimation, RunStaticAnimation, WalkStaticAnimation, WalkSAnimation,
          JumpStaticAnimation, FallingAnimation, FallingBackToIdleAnimation, SetAnimationSpeed, GameOverWithoutDeath)
};
