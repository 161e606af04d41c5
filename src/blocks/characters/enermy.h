#pragma once

#include "blocks/characters/marked_character.h"

/// The target: the person whose death wins the stage, unless his flags say otherwise.
/// No death has a guard: each call repeats every step but the cry.
class Enermy : public MarkedCharacter {
public:
    enum class DeadMusic { None, Male, Female };

    /// Any target died.
    static inline Event<> Dead;
    Event<> OnDead;

    /// How many more hits of a `HurtObject` draw blood.
    int BloodNumber = 1;
    /// Counts only when `ShouldCallGameClearAfterDead` is off.
    bool ShouldCallGameOverAfterDead = false;
    /// Off: the body on the root stays as the template has it, and only the limbs are held.
    bool ShouldSetKinematicMainCollider = true;

    /// Whether his death wins the stage: he is a target, not someone to protect who is built as one.
    bool WinsWhenDead() const { return ShouldCallGameClearAfterDead; }

    /// Kept for stage scripts: no death sets it.
    bool IsDead() const { return _isDead; }
    void SetIsDead(bool dead) { _isDead = dead; }

    /// Raises both events, falls as a ragdoll and ends the stage as his flags say.
    void GameClear(bool showBlood);
    /// Falls as a ragdoll and loses the stage. Raises nothing.
    void GameOver(bool showBlood);
    /// Falls as a ragdoll and raises `OnDead` alone.
    void DeadWithOutCallGameEnd(bool showBlood);
    /// Raises both events and cries out, but stays on his feet.
    void ManualCallDead();
    /// Collapses, and dies by `GameClear` 1.2 s later.
    void DeadAnimation();
    void DeadAnimation(bool isShouldPlayDeadSoundImmediately, bool isShouldCallGameEnd);
    void ManualPlaySound() { PlaySoundDead(); }
    /// Switches off his movers and his animator and frees his bodies, and nothing more.
    void GoLimp();

    void IdleAnimation() override;
    void RunAnimation() override;

protected:
    void FirstActive() override;
    void TriggerEnter(Ref<Collider> other) override;

    /// Alive, or in the one stage where the dead can die again.
    bool CanDie() const;
    void PlaySoundDead();

    std::vector<Ref<RigidBody>> _body;
    /// The body on the root, if there is one.
    Ref<RigidBody> _mainBody;
    bool _isDead = false;

private:
    void RaiseDeath();

    bool ShouldCallGameClearAfterDead = true;
    DeadMusic SoundDead = DeadMusic::Male;
    FIELDS(BloodNumber, ShouldCallGameClearAfterDead, ShouldCallGameOverAfterDead, ShouldSetKinematicMainCollider,
           SoundDead)
    CALLS(GameClear, GameOver, DeadWithOutCallGameEnd, ManualCallDead, ManualPlaySound)

    bool WasPlaySound = false;
};

/// Whether this is the one stage where the dead can die again: there, every killing contact kills a target, alive or
/// not.
bool DeadCanDieAgain();
/// The target whose root this is, provided that it is on the characters' layer. A limb gives none.
Ref<Enermy> TargetOn(Ref<SceneObject> object);
void PlayDeathCry(Enermy::DeadMusic voice);
