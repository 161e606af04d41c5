#include "stages/script.h"

namespace {

/// She stands on a cracked cube beside the charge. The charge shakes loose the weights over everyone by it, her
/// included; the cube lets her down to the floor, or onto the first villain's body once the ball has killed him.
class Stage227 final : public Component {
    static constexpr float kFloorY = -0.47f;
    static constexpr Vec3 kOnBody{0.5f, 0.2f, 0};
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kWinDelay = 2;

    Ref<SwitchObject> _tnt;
    Ref<SwitchObject> _fakeRope;
    Ref<BoxCollider> _tntCheckBox;
    Ref<RigidBody> _allyHurtObject;
    Ref<RigidBody> _enemyHurtObject;
    Ref<SceneObject> _ally;
    Ref<Enermy> _enemy1;
    Ref<Enermy> _enemy2;
    Ref<SwitchObject> _breakCube;
    Ref<SceneObject> _enemy1Hip;
    bool isEnemy1Dead = false;
    bool isEnemy2Dead = false;
    FIELDS(_tnt, _fakeRope, _tntCheckBox, _allyHurtObject, _enemyHurtObject, _ally, _enemy1, _enemy2, _breakCube,
           _enemy1Hip, isEnemy1Dead, isEnemy2Dead)

    void Enabled() override {
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage227::TNT_SwitchEvent);
        // The rope parts by itself; the script has nothing to add.
        ListenWhileEnabled(_fakeRope->SwitchEvent, [] {});
        ListenWhileEnabled(_enemy1->OnDead, &Stage227::Enemy1_OnDead);
        ListenWhileEnabled(_enemy2->OnDead, &Stage227::Enemy2_OnDead);
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage227::BreakCube_SwitchEvent);
    }

    void TNT_SwitchEvent() {
        const bool allyInside = IsInside(_tntCheckBox, _ally);
        const bool enemyInside = IsInside(_tntCheckBox, _enemy2);
        // A blast only for the eye: the weights that it shakes loose do the killing.
        BlowUpHarmlessly(_tnt, kAboveAndInFront);
        if (allyInside) _allyHurtObject->SetKinematic(false);
        if (enemyInside) _enemyHurtObject->SetKinematic(false);
    }

    void BreakCube_SwitchEvent() {
        if (!isEnemy1Dead) {
            Tween().LocalMoveY(_ally, kFloorY, kStepSeconds).Eased(Ease::InSine);
        } else {
            Tween().Move(_ally, _enemy1Hip->Position() + kOnBody, kStepSeconds).Eased(Ease::InSine);
        }
    }

    void Enemy1_OnDead() {
        if (std::exchange(isEnemy1Dead, true)) return;
        if (isEnemy2Dead) Invoke(this, kWinDelay, [] { Win(); });
    }

    void Enemy2_OnDead() {
        if (std::exchange(isEnemy2Dead, true)) return;
        if (isEnemy1Dead) Invoke(this, kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage227)

}  // namespace
