#include "stages/script.h"

namespace {

/// The target warms himself at a fire. Putting it out sends him into his snow house, which the windmill's flying head
/// can smash; if the house is smashed first, he walks away.
class StageIceNWindmil final : public Component {
    static constexpr float kWalkOutSpeed = 2;
    static constexpr float kHeadForce = 200;

    Ref<SwitchObject> _fireTrigger;
    Ref<SwitchObject> _windmillTrigger;
    Ref<RigidBody> _windmillHead;
    Ref<ObjectMovement> _enemy;
    /// Notices the flying head at the snow house.
    Ref<TriggerWithPlayer> _triggerWithWindmill;
    /// Notices the target inside it.
    Ref<TriggerWithPlayer> _triggerSnowHouse;
    Ref<SceneObject> _snowHouse;
    Ref<SceneObject> _pathGoOut;
    FIELDS(_fireTrigger, _windmillTrigger, _windmillHead, _enemy, _triggerWithWindmill, _triggerSnowHouse, _snowHouse,
           _pathGoOut)

    bool _playerInSnowHouse = false;
    bool _isSnowHouseBroken = false;

    void Enabled() override {
        ListenWhileEnabled(_windmillTrigger->SwitchEvent, &StageIceNWindmil::WindMillBroke);
        ListenWhileEnabled(_fireTrigger->SwitchEvent, &StageIceNWindmil::FireOff);
        ListenWhileEnabled(_triggerWithWindmill->TriggerPlayer, &StageIceNWindmil::TriggerWithWindmill);
        ListenWhileEnabled(_triggerSnowHouse->TriggerPlayer, &StageIceNWindmil::PlayerInSnowHouse);
    }

    void FireOff() {
        if (_isSnowHouseBroken) {
            _enemy->SetPathManual(_pathGoOut, kWalkOutSpeed);
            Listen(_enemy->MoveDone, Lose);
        }
        _enemy->MovePathManual();
    }

    void WindMillBroke() {
        _windmillHead->SetKinematic(false);
        _windmillHead->AddForce(_windmillHead->Object()->Forward() * kHeadForce);
        FreezeTweenOn(_windmillHead);
    }

    void TriggerWithWindmill() {
        _isSnowHouseBroken = true;
        Fracture::Explode(_snowHouse);
        if (_playerInSnowHouse) _enemy->Get<Enermy>()->GameClear(false);
    }

    void PlayerInSnowHouse() { _playerInSnowHouse = true; }
};

REGISTER_COMPONENT(StageIceNWindmil)

}  // namespace
