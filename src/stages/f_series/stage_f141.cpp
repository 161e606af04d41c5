#include "interface/hints/hint_aim.h"
#include "stages/script.h"

namespace {

/// Balloons carry bombs across, one after another. One that is dropped into the portal comes out indoors and breaks
/// the floor over the villain.
class Stage_F141 final : public Singleton<Stage_F141> {
public:
    void CloneBomb() { SetOff(Bomb3); }
    void CloneBomb1() { SetOff(Bomb4); }
    void Break1() { CloneBomb(); }

    void BreakFloor() {
        Hide(F1);
        BurstOrExplode(F2);
        HintIndicator::HideAimByIndex(1);
    }

private:
    /// Hidden models of a balloon with its rope and bomb.
    Ref<SceneObject> Bomb3, Bomb4;
    /// Parts of the floor: the first goes, and the second bursts.
    Ref<SceneObject> F1, F2;
    FIELDS(Bomb3, Bomb4, F1, F2)
    CALLS(Break1)

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F141::StartGame); }

    void StartGame() { CloneBomb1(); }

    static void SetOff(Ref<SceneObject> model) { Show(Copy(model, model->Parent())); }
};

/// A balloon with its bomb. Whether it is popped or floats away, it sets the next one off.
class Stage_F141_BombObj final : public Component {
    static constexpr float kEndX = 18;
    static constexpr float kFloatSeconds = 13.5f;

    Ref<SwitchObject> Balloon;
    Ref<RopeLine> Rope;
    Ref<SceneObject> Handle;
    Ref<Animator> Anim;
    Ref<HintAim> Aim;
    /// After floating away, 1 is followed by a `Bomb3` and any other by a `Bomb4`.
    int Type = 0;
    Ref<SceneObject> bomb;
    FIELDS(Balloon, Rope, Handle, Anim, Aim, Type, bomb)

    TweenHandle _hint;

    void Enabled() override {
        ListenWhileEnabled(Balloon->SwitchEvent, &Stage_F141_BombObj::Break);
        // The marker keeps its offset from its target, and may have been left where the last balloon was.
        Aim->Object()->SetPosition(Balloon->Object()->Position());
        Aim->SetTarget(Balloon, Balloon);
        _hint = Tween().Sequence().Interval(5).Call([this] { Aim->ForceShowAim(); }).Interval(3).Call([this] {
            Aim->HideAim();
        });
        Tween().LocalMoveX(Object(), kEndX, kFloatSeconds).Linear().OnComplete([this] { FloatAway(); });
    }

    void FloatAway() {
        Aim->HideAim();
        Hide(Object());
        if (Type == 1) {
            Stage_F141::Instance()->CloneBomb();
        } else {
            Stage_F141::Instance()->CloneBomb1();
        }
    }

    void Break() {
        Tween().Kill(TransformOf(Object()));
        Aim->HideAim();
        _hint.Kill();
        Anim->SetEnabled(true);
        Hide(Handle);
        Rope->Release(0);
        Rope->Release(1);
        Stage_F141::Instance()->CloneBomb();
        DetachFromRopes(bomb);
    }
};

/// The bomb: the portal passes it on, and nearly everything else sets it off. Its blast kills nobody.
class Stage_F141_Bomb final : public Component {
    static constexpr Vec2 kPortalExit{4, 5.5f};

    void CollisionEnter(const Collision& hit) override {
        if (hit.object->NameContains("balloon_explosion") || hit.object->NameContains("Torus")) return;
        const Vec3 place = Object()->Position();
        if (hit.object->Name() == "Portal") return Object()->SetPosition({kPortalExit, place.z});
        if (hit.object->Name() == "Floor") Stage_F141::Instance()->BreakFloor();
        SpawnBlast(place + Vec3{0, 0, -0.25f}, Object()->Parent());
        PlayBlastSound();
        Hide(Object());
    }
};

REGISTER_COMPONENT(Stage_F141)
REGISTER_COMPONENT(Stage_F141_BombObj)
REGISTER_COMPONENT(Stage_F141_Bomb)

}  // namespace
