#pragma once

#include "stages/script.h"
#include "stages/shared/stand_in_ride.h"

/// The base of the stages in which a villain rides a stand-in body over water: either of two blocks, or a charge, lets
/// the stand-in fall, the zones of `FakeDropTrigger92` below tell where it landed, and a pipe turns the water, which
/// counts once it has finished. What each stage makes of a landing, and of the water, is its own.
class WaterPipeDrop : public Component {
protected:
    /// An override calls this one.
    void Enabled() override;

    /// The stand-in has landed in a zone.
    virtual void FakeDropTrigger92_OnEnemyDrop(bool isLeft) = 0;
    /// The water has finished, after the target's own death if he had landed.
    virtual void WaterFilled() {}
    /// A block lets the stand-in go.
    virtual void ReleaseByBlock() { _ride.LetGo(); }

    Ref<Enermy> Target() const { return _enemy->Get<Enermy>(); }

    StandInRide _ride;
    bool _isEnemyDrop = false;
    bool _isFillWater = false;
    /// The charge or a block has let the stand-in go.
    bool _dropEnemy = false;

private:
    static constexpr float kSteamDelay = 0.9f;
    static constexpr float kFillSeconds = 5;
    static constexpr float kFilledHeight = 0.2f;

    Ref<SwitchObject> _pipe;
    /// What runs from the pipe until the water has finished.
    Ref<SceneObject> _particleWater;
    /// Scaled in y as the water turns.
    Ref<SceneObject> _water;
    /// The villain: his object carries the `Enermy`, and follows the stand-in.
    Ref<ObjectMovement> _enemy;
    Ref<SwitchObject> _breakBlock1;
    Ref<SwitchObject> _breakBlock2;
    Ref<SwitchObject> _tnt;
    Ref<SceneObject> _crossbar;
    Ref<SceneObject> _tntCube;
    Ref<ParticleSystem> _yuge;
    Ref<ParticleSystem> _skullYuge;
    /// Kinematic until it is let go.
    Ref<SceneObject> _fakePlayer;
    FIELDS(_pipe, _particleWater, _water, _enemy, _breakBlock1, _breakBlock2, _tnt, _crossbar, _tntCube, _yuge,
           _skullYuge, _fakePlayer)

    void FirstActive() override;
    void Frame() override { _ride.Follow(); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge);
    /// Either block lets the stand-in go, but only the second block's own handler is taken away.
    void BreakBlock_SwitchEvent();
    void OnPipeBreak();
    void ActiveWater();
};
