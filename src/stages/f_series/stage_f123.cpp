#include "stages/script.h"

namespace {

/// A rock hangs from a balloon over a button. Popped, the balloon drops the rock, the button lets a charge fall onto
/// a wall, and the wall's bursting frees the way for a saw that two levers slide 2 units at a tap.
class Stage_F123 final : public Singleton<Stage_F123> {
public:
    /// The rock has pressed the button.
    void Explode() {
        SetAllActive(HideObject, false);
        for (const Ref<SceneObject> object : ExplodeObject) {
            if (object) BurstOrExplode(object);
        }
        Tnt->SetKinematic(false);
        // The template hides at least six; the sixth marks the clamp that lets the charge go.
        if (HideObject.size() <= kBlastMarker) return;
        const Ref<SceneObject> marker = HideObject[kBlastMarker];
        Blast(marker->Position(), marker->Parent());
    }

    /// The charge's blast: a show, whose fireball sits a little towards the camera.
    static void Blast(Vec3 at, Ref<SceneObject> parent) {
        SpawnBlast(at + Vec3{0, 0, -0.25f}, parent);
        PlayBlastSound();
    }

private:
    static constexpr float kSawStep = 2;
    static constexpr float kSawSeconds = 1;
    /// The hidden object at whose place the button's blast shows.
    static constexpr size_t kBlastMarker = 5;

    List<Ref<SceneObject>> ExplodeObject;
    List<Ref<SceneObject>> HideObject;
    Ref<RopeLine> Rope;
    Ref<SwitchObject> Ballon;
    Ref<SceneObject> Handle;
    Ref<RopeLink> Rock;
    Ref<RigidBody> Tnt;
    Ref<SwitchObject> L1;
    Ref<SwitchObject> L2;
    Ref<SceneObject> Saw;
    FIELDS(ExplodeObject, HideObject, Rope, Ballon, Handle, Rock, Tnt, L1, L2, Saw)

    void Enabled() override {
        ListenWhileEnabled(Ballon->SwitchEvent, &Stage_F123::BreakBallon);
        ListenWhileEnabled(L1->SwitchEvent, &Stage_F123::MoveLeft);
        ListenWhileEnabled(L2->SwitchEvent, &Stage_F123::MoveRight);
    }

    void MoveLeft() { MoveSaw(L1, -kSawStep); }
    void MoveRight() { MoveSaw(L2, kSawStep); }

    void MoveSaw(Ref<SwitchObject> lever, float by) {
        PlayTweenOn(lever->Object());
        Tween().LocalMoveX(Saw, Saw->LocalPosition().x + by, kSawSeconds);
    }

    void BreakBallon() {
        Ballon->Object()->GetInChildren<Animator>(Search::All)->SetEnabled(true);
        Hide(Handle);
        Rope->Release(0);
        Rock->SetIgnoresRopes(true);
    }
};

/// On the rock: landing on the button presses it in.
class Stage_F123_Rock final : public Component {
    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Name() != "Button") return;
        Hide(collision.object);
        Stage_F123::Instance()->Explode();
    }
};

/// On the charge: it goes off on the wall, and bursts every part of it.
class Stage_F123_Tnt final : public Component {
    List<Ref<SceneObject>> Wall;
    FIELDS(Wall)

    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Name() != "Wall") return;
        Stage_F123::Blast(Object()->Position(), Object()->Parent());
        for (const Ref<SceneObject> part : Wall) {
            if (part) BurstOrExplode(part);
        }
        Object()->SetActive(false);
        HintIndicator::ShowAimByIndex(1);
    }
};

REGISTER_COMPONENT(Stage_F123)
REGISTER_COMPONENT(Stage_F123_Rock)
REGISTER_COMPONENT(Stage_F123_Tnt)

}  // namespace
