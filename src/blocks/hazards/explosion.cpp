#include "blocks/hazards/blast.h"
#include "blocks/switches/switch_object.h"
#include "framework/layers.h"

namespace {

/// Turns the switch on its object into a charge.
class Explosion final : public Component {
    /// The blast kills, with blood.
    bool isHasCollider = false;
    FIELDS(isHasCollider)

    void FirstActive() override { Listen(Get<SwitchObject>()->SwitchEvent, &Explosion::OnExplose); }

    void OnExplose(bool, Ref<SceneObject> charge) {
        const Vec3 at = charge->Position() + Vec3(0, 0, -0.25f);
        if (isHasCollider) {
            SpawnDeadlyBlast(at, charge->Parent())->SetLayer(Layers::NEW_HURT_OBJ);
        } else {
            SpawnBlast(at, charge->Parent());
        }
        PlayBlastSound();
    }
};

/// Gives the switch on its object the sound of an explosion. `ActiveSound` sounds it at another moment too: when
/// something else sets the charge off.
class TNTSound final : public Component {
    void Enabled() override {
        if (const auto charge = Get<SwitchObject>()) ListenWhileEnabled(charge->SwitchEvent, &TNTSound::ActiveSound);
    }

    void ActiveSound() { PlayBlastSound(); }
    CALLS(ActiveSound)
};

/// Marks an explosion.
class ExplosionObj final : public Component {};

REGISTER_COMPONENT(Explosion)
REGISTER_COMPONENT(TNTSound)
REGISTER_COMPONENT(ExplosionObj)

}  // namespace
