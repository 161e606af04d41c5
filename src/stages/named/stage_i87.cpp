#include "engine/rope/rope_link.h"
#include "engine/visual/camera.h"
#include "stages/script.h"

namespace {

/// A window hangs on a rope over a floor that can be broken, and under that floor stand the villain and two people to
/// protect. Each glass pane carries a killing edge; a shot shatters the pane and takes its edge with it. Cut the rope
/// and break the floor, in either order, and the window comes down on whoever is under a pane that is left.
class StageI87 final : public Component {
    Ref<SwitchObject> RopeParent;
    List<Ref<SwitchObject>> ListSwichObj;
    /// Where on the window each pane sits.
    List<Ref<SceneObject>> ListSwitchFollow;
    List<Ref<HurtObject>> ListHurtObject;
    Ref<SwitchObject> FloorObj;
    Ref<SceneObject> FloorCollider;
    bool IsRopeTear = false;
    bool IsFloorBroke = false;
    Ref<RigidBody> WindowRigid;
    int TotalAllyDead = 0;
    Ref<Enermy> Target;
    Ref<Enermy> Ally1;
    Ref<Enermy> Ally2;
    FIELDS(RopeParent, ListSwichObj, ListSwitchFollow, ListHurtObject, FloorObj, FloorCollider, IsRopeTear,
           IsFloorBroke, WindowRigid, TotalAllyDead, Target, Ally1, Ally2)

    static constexpr float kZoom = 0.93f;
    static constexpr float kEdgeDrop = 0.2f;
    static constexpr float kVerdictDelay = 2;

    void FirstActive() override {
        for (std::size_t i = 0; i < ListSwitchFollow.size() && i < ListHurtObject.size(); ++i) {
            ListHurtObject[i]->Object()->SetPosition(ListSwitchFollow[i]->Position());
        }
        const Ref<Camera> camera = Camera::Main();
        camera->SetFieldOfView(camera->FieldOfView() * kZoom);
    }

    void Enabled() override {
        ListenWhileEnabled(RopeParent->SwitchEvent, &StageI87::TearRope);
        ListenToSwitches(this, ListSwichObj, &StageI87::WindowTrigger);
        ListenWhileEnabled(FloorObj->SwitchEvent, &StageI87::FloorBroke);
        ListenWhileEnabled(Target->OnDead, &StageI87::OnTargetDead);
        ListenWhileEnabled(Ally1->OnDead, &StageI87::AllyDead);
        ListenWhileEnabled(Ally2->OnDead, &StageI87::AllyDead);
    }

    void Frame() override {
        for (std::size_t i = 0; i < ListSwichObj.size(); ++i) {
            const Ref<SceneObject> point = ListSwitchFollow[i];
            const Ref<SceneObject> pane = ListSwichObj[i]->Object();
            pane->SetPosition(point->Position());
            pane->SetRotation(point->Rotation());
            const Ref<SceneObject> edge = ListHurtObject[i]->Object();
            edge->SetRotation(point->Rotation());
            edge->SetPosition(point->Position() - Vec3{0, kEdgeDrop, 0});
        }
    }

    void WindowTrigger(bool, Ref<SceneObject> obj) {
        const int found = IndexOf(ListSwichObj, obj);
        if (found < 0) return;
        const auto i = static_cast<std::ptrdiff_t>(found);
        ListHurtObject[static_cast<std::size_t>(i)]->Object()->SetActive(false);
        const Ref<SceneObject> point = ListSwitchFollow[static_cast<std::size_t>(i)];
        ListSwichObj.erase(ListSwichObj.begin() + i);
        ListSwitchFollow.erase(ListSwitchFollow.begin() + i);
        ListHurtObject.erase(ListHurtObject.begin() + i);
        point->SetActive(false);
        BurstOrExplode(obj);
    }

    void TearRope() {
        IsRopeTear = true;
        RopeParent->Object()->SetActive(false);
        if (!IsFloorBroke) {
            if (const Ref<RopeLink> link = WindowRigid->Get<RopeLink>()) link->SetIgnoresRopes(true);
            HintIndicator::ShowAimByIndex(4);
        } else {
            WindowRigid->SetVelocity({});
            WindowRigid->AddForce({0, 0, 750});
            WindowRigid->AddTorque({500, 0, 0});
        }
    }

    void FloorBroke() {
        IsFloorBroke = true;
        FloorCollider->SetActive(false);
        if (!IsRopeTear) return;
        WindowRigid->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
        WindowRigid->SetMass(20);
    }

    void OnTargetDead() {
        // Read after the wait: a protected person who dies meanwhile turns the win into a loss.
        Start(ExtensionComponent::DelayAction(this, kVerdictDelay, [this] {
            if (TotalAllyDead == 0) Win();
        }));
    }

    void AllyDead() {
        ++TotalAllyDead;
        Start(ExtensionComponent::DelayAction(this, kVerdictDelay, [] { Lose(); }));
    }
};

REGISTER_COMPONENT(StageI87)

}  // namespace
