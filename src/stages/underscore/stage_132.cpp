#include "stages/script.h"

namespace {

/// Someone to protect: an armed killing object brings him down.
class Stage_132_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (IsHurtObject(other) && CanDie() && IsArmed(other)) GameOver(false);
    }
};

/// A circular saw hangs on two bars over the friend's deck, and the villain stands below it. The first lever runs a
/// saw along its track to cut the bars, and the circular saw drops; the second slides the deck, and what stands on
/// it, out from under it.
class Stage_132 final : public Component {
    static constexpr float kSlide = 4;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kLooseSeconds = 1;

    Ref<SwitchObject> Flevel1;
    Ref<SwitchObject> Flevel2;
    Ref<TweenComponent> Level1;
    Ref<TweenComponent> Level2;
    Ref<TweenComponent> Saw;
    List<Ref<SceneObject>> Bar;
    List<Ref<SceneObject>> ExploseBar;
    Ref<SceneObject> Platform1;
    Ref<SceneObject> Platform2;
    Ref<SceneObject> P1;
    Ref<SceneObject> P2;
    Ref<RigidBody> CirculaSaw;
    FIELDS(Flevel1, Flevel2, Level1, Level2, Saw, Bar, ExploseBar, Platform1, Platform2, P1, P2, CirculaSaw)

    void Enabled() override {
        ListenWhileEnabled(Flevel1->SwitchEvent, &Stage_132::Switch1);
        ListenWhileEnabled(Flevel2->SwitchEvent, &Stage_132::Switch2);
    }

    void Switch1() {
        Level1->PlayForward();
        Saw->PlayForward();
        Listen(Saw->Finished, &Stage_132::CutBars);
    }

    /// The bars give way only once the saw has reached them.
    void CutBars() {
        Saw->Finished.Remove(this, &Stage_132::CutBars);
        SetAllActive(Bar, false);
        for (const Ref<SceneObject> bar : ExploseBar) BurstOrExplode(bar);
        CirculaSaw->SetKinematic(false);
        Tween().DelayedCall(kLooseSeconds, [this] {
            CirculaSaw->SetFrozen(Freeze::None);
            if (const Ref<RotationTween> spin = CirculaSaw->Object()->GetInChildren<RotationTween>(Search::All)) {
                spin->SetEnabled(false);
            }
        });
    }

    void Switch2() {
        Level2->PlayForward();
        for (const Ref<SceneObject> slider : {P1, P2, Platform1, Platform2}) {
            Tween().LocalMoveX(slider, slider->LocalPosition().x + kSlide, kSlideSeconds).Linear();
        }
    }
};

REGISTER_COMPONENT(Stage_132_Player)
REGISTER_COMPONENT(Stage_132)

}  // namespace
