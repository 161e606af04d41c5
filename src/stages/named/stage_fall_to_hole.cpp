#include "engine/scene/scenes.h"
#include "engine/visual/light.h"
#include "stages/script.h"

namespace {

/// A villain walks through a dark room towards a hole. Two barrels and a lamp stand in his way: with any of them still
/// whole when he reaches them he stops for good; with all three gone he walks on into the hole.
class StageFallToHole final : public Component {
    static constexpr float kDim = 0.1f;
    static constexpr float kSetsOff = 0.5f;
    static constexpr Vec3 kThrow{200, 50, 0};

    List<Ref<SwitchObject>> _listBarel;
    Ref<SwitchObject> _lamp;
    Ref<ObjectMovement> _enemy;
    Ref<TriggerWithPlayer> _triggerStop;
    Ref<TriggerWithPlayer> _triggerHole;
    FIELDS(_listBarel, _lamp, _enemy, _triggerStop, _triggerHole)

    int _lampRemain = 1;
    /// Two, however many barrels there are.
    int _barelRemain = 2;

    void Enabled() override {
        ListenToSwitches(this, _listBarel, &StageFallToHole::onBarelBroke);
        ListenWhileEnabled(_lamp->SwitchEvent, &StageFallToHole::onLampBroke);
        ListenWhileEnabled(_triggerStop->TriggerPlayer, &StageFallToHole::PlayerOnBarel);
        ListenWhileEnabled(_triggerHole->TriggerPlayer, &StageFallToHole::PlayerOnHole);
    }

    void FirstActive() override {
        for (const Ref<Light> light : Scenes::FindAll<Light>()) {
            if (light->Type() == LightType::Directional && light->Object()->Layer() != Layers::UI) {
                light->SetIntensity(kDim);
            }
        }
        After(kSetsOff, [this] { _enemy->MovePathManual(); });
    }

    void onBarelBroke() { --_barelRemain; }
    void onLampBroke() { --_lampRemain; }

    void PlayerOnBarel(bool value, Ref<SceneObject>) {
        if (value && (_barelRemain > 0 || _lampRemain >= 1)) _enemy->StopMove();
    }

    void PlayerOnHole(bool value, Ref<SceneObject>) {
        if (!value) return;
        _enemy->StopMove();
        const Ref<SceneObject> target = _enemy->Object();
        target->Get<Enermy>()->GameClear(false);
        for (const Ref<RigidBody> body : target->GetAllInChildren<RigidBody>()) {
            body->SetVelocity({});
            body->SetSpin({});
            body->AddForce(kThrow);
        }
    }
};

REGISTER_COMPONENT(StageFallToHole)

}  // namespace
