#include "stages/script.h"

namespace {

/// A crate of TNT bounces off a springboard on to a stack of cardboard boxes. Once it has touched a box, its blast
/// bursts the whole stack. A lever starts a chainsaw, and the crate goes off on the running saw as on a shot.
class Stage_124 final : public Singleton<Stage_124> {
public:
    /// The crate has touched a cardboard box.
    bool ExplodeBox = false;

    /// The springboard throws the crate straight up.
    void Toss() {
        TntBody->SetVelocity({});
        TntBody->SetSpin({});
        TntBody->AddForce({0, Force, 0});
        for (const Ref<TweenComponent> spring : Spring) {
            if (spring) spring->PlayForward();
        }
    }

    void Explotion(bool, Ref<SceneObject> crate) {
        PlayBlastSound();
        BlowUp(crate, kAboveAndInFront);
        if (!ExplodeBox) return;
        HintIndicator::ShowAimByIndex(4);
        for (const Ref<SceneObject> box : Box) BurstOrExplode(box);
    }

private:
    Ref<SwitchObject> Tnt;
    Ref<RigidBody> TntBody;
    List<Ref<SceneObject>> Box;
    Ref<SwitchObject> Flevel;
    Ref<TweenComponent> Level;
    Ref<TweenComponent> Saw;
    float Force = 0;
    List<Ref<TweenComponent>> Spring;
    FIELDS(Tnt, TntBody, Box, Flevel, Level, Saw, Force, Spring)

    void Enabled() override {
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_124::Explotion);
        ListenWhileEnabled(Flevel->SwitchEvent, &Stage_124::SwitchLevel);
    }

    void SwitchLevel() {
        Level->PlayForward();
        Saw->PlayForward();
    }
};

/// The crate: a box arms the stack, the springboard throws it once, and the chainsaw sets it off.
class Stage_124_Tnt final : public Component {
    bool _toss = false;
    FIELDS(_toss)

    void CollisionEnter(const Collision& hit) override {
        const Ref<Stage_124> stage = Stage_124::Instance();
        if (!stage) return;
        if (hit.object->NameContains("CarboardBox")) {
            stage->ExplodeBox = true;
            HintIndicator::ShowAimByIndex(3);
        } else if (hit.object->NameContains("SpringTop") && !_toss) {
            _toss = true;
            stage->Toss();
        } else if (hit.object->NameContains("Chainsaw")) {
            stage->Explotion(false, Object());
        }
    }
};

REGISTER_COMPONENT(Stage_124)
REGISTER_COMPONENT(Stage_124_Tnt)

}  // namespace
