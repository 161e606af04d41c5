#include "stages/shared/water_pipe_drop.h"

#include "stages/shared/fake_drop_trigger.h"

void WaterPipeDrop::FirstActive() {
    _ride = {_enemy->Object(), _fakePlayer};
    // Must come before anything falls: `Follow` holds this height from `LetGo` on.
    _ride.Measure();
}

void WaterPipeDrop::Enabled() {
    ListenWhileEnabled(_pipe->SwitchEvent, &WaterPipeDrop::OnPipeBreak);
    ListenWhileEnabled(_breakBlock1->SwitchEvent, &WaterPipeDrop::BreakBlock_SwitchEvent);
    ListenWhileEnabled(_breakBlock2->SwitchEvent, &WaterPipeDrop::BreakBlock_SwitchEvent);
    ListenWhileEnabled(_tnt->SwitchEvent, &WaterPipeDrop::TNT_SwitchEvent);
    ListenWhileEnabled(FakeDropTrigger92::OnEnemyDrop, &WaterPipeDrop::FakeDropTrigger92_OnEnemyDrop);
}

void WaterPipeDrop::TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
    _dropEnemy = true;
    Hide(charge);
    SpawnHarmlessBlast(charge->Position(), Object()->Parent());
    _ride.LetGo();
    BurstOrExplode(_crossbar);
    BurstOrExplode(_tntCube);
}

void WaterPipeDrop::BreakBlock_SwitchEvent() {
    ReleaseByBlock();
    // A shot bursts the block it flips, so the second may be gone by now.
    if (_breakBlock2) _breakBlock2->SwitchEvent.Remove(this, &WaterPipeDrop::BreakBlock_SwitchEvent);
    _dropEnemy = true;
}

void WaterPipeDrop::OnPipeBreak() {
    Show(_particleWater);
    Tween()
        .DelayedCall(kSteamDelay,
                     [this] {
                         _yuge->Play();
                         _skullYuge->Play();
                         ActiveWater();
                     })
        .Keyed(Object());
}

void WaterPipeDrop::ActiveWater() {
    Tween().Kill(Object());
    Tween().Kill(TransformOf(_water));
    // Completes 5.9 s after the pipe breaks: 0.9 of delay, then 5 of scaling. A target who is not
    // down by then is left alive here.
    Tween().ScaleY(_water, kFilledHeight, kFillSeconds).Linear().OnComplete([this] {
        _isFillWater = true;
        if (_isEnemyDrop) Target()->GameClear(false);
        Hide(_particleWater);
        WaterFilled();
    });
}
