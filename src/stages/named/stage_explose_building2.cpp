/*
 * Slides the charge on a tap-started loop until a shot ends it, then lets one forward ray decide
 * the outcome. The ray starts where the charge is at that moment, so the timing of the shot picks
 * what gets hit. The name of the struck object selects a reaction, and its active meshes are then
 * fractured whichever branch ran. Deaths come in separately through the OnDead events and only
 * feed a counter.
 */
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A charge slides along in front of a row of buildings and a tree, over and over. Shot, it goes off and blasts
/// whatever stands straight behind it: the tall block drops the loads on its roof, a tree bursts, and the low block
/// throws the villain on it clear. Both villains dead wins.
class StageExploseBuilding2 final : public Component {
    static constexpr float kSlide = -20;
    static constexpr float kSlideSeconds = 10;
    static constexpr float kLeastPause = 0.5f;
    static constexpr float kMostPause = 1;
    static constexpr Vec3 kBlastOffset{0, 0, -1};
    static constexpr float kReach = 10;
    static constexpr float kJumpDelay = 0.1f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr Vec3 kJumpBy{1.5f, -1.8f, 0};
    static constexpr float kJumpHeight = 1.5f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kLanded = 0.5f;
    static constexpr float kWinDelay = 2;
    static constexpr int kTargets = 2;

    Ref<SwitchObject> TNT;
    Ref<Enermy> Target1;
    Ref<Enermy> Target2;
    Ref<SceneObject> ExplosionEffect;
    List<Ref<RigidBody>> ListKinematicRigid;
    LayerMask MaskRaycast;
    FIELDS(TNT, Target1, Target2, ExplosionEffect, ListKinematicRigid, MaskRaycast)

    int TotalTargetDead = 0;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageExploseBuilding2::ActiveStage);
        ListenWhileEnabled(TNT->SwitchEvent, &StageExploseBuilding2::TNTGetShot);
        ListenWhileEnabled(Target1->OnDead, &StageExploseBuilding2::TargetDead);
        ListenWhileEnabled(Target2->OnDead, &StageExploseBuilding2::TargetDead);
    }

    void ActiveStage() {
        const Ref<SceneObject> charge = TNT->Object();
        // Read once, so each lap returns to the same x. From 12 the charge slides to -8 at 2 units
        // a second, waits, then snaps back to 12. The pause is drawn once, as the sequence is
        // built, so it is the same on each lap.
        const float start = charge->LocalPosition().x;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveX(charge, start + kSlide, kSlideSeconds).Linear())
            .Interval(Random::Range(kLeastPause, kMostPause))
            .Call([charge, start] { TransformExtension::SetLocalPositionX(charge, start); })
            .Looped(-1);
    }

    void TNTGetShot(bool, Ref<SceneObject> tapped) {
        // The loop is keyed to this; left running, it would go on sliding the charge after the
        // blast.
        Tween().Kill(this);
        ExplosionEffect->SetActive(true);
        ExplosionEffect->SetPosition(tapped->Position() + kBlastOffset);
        // Looks straight along +z for 10 units, on the masked layers only. On a miss the effect
        // still shows but nothing breaks.
        const std::optional<RayHit> hit = Physics::Raycast({TNT->Object()->Position(), {0, 0, 1}}, kReach, MaskRaycast);
        if (!hit) return;
        const Ref<SceneObject> struck = hit->object;
        // Object names in the scene choose the reaction, so renaming a block changes what it does.
        // A hit that fits no name still reaches the fracturing below.
        if (struck->NameContains("Building 3")) {
            for (const Ref<RigidBody> prop : ListKinematicRigid) {
                if (prop) prop->SetKinematic(false);
            }
        } else if (struck->NameContains("tree")) {
            BurstOrExplode(struck);
        } else if (struck->NameContains("Building 1")) {
            ThrowClear();
        }
        for (const Ref<SceneObject> piece : struck->Subtree(Search::Active)) {
            if (!piece->Get<MeshRenderer>()) continue;
            Fracture::Burst(piece, [struck](float) {
                // The block may have gone by the time its pieces have settled.
                if (!struck) return;
                if (const Ref<Collider> first = struck->Get<Collider>()) first->SetEnabled(false);
            });
        }
    }

    void ThrowClear() {
        const Ref<SceneObject> him = Target1->Object();
        Tween()
            .Sequence()
            .Interval(kJumpDelay)
            .Call([this, him] {
                // Turn and jump start together, so the 0.2 s turn plays within the 0.5 s jump. He
                // lands about 0.6 s after the blast, when the idle pose returns; kLanded has to
                // follow kJumpSeconds.
                Target1->JumpStaticAnimation(1);
                Tween().LocalRotate(him, {0, 90, 0}, kTurnSeconds).Linear();
                Tween().LocalJump(him, him->LocalPosition() + kJumpBy, kJumpHeight, 1, kJumpSeconds).Linear();
            })
            .Interval(kLanded)
            .Call([this] { Target1->IdleAnimation(); });
    }

    void TargetDead() {
        if (++TotalTargetDead >= kTargets) {
            After(kWinDelay, [] { Win(); });
        }
    }
};

REGISTER_COMPONENT(StageExploseBuilding2)

}  // namespace
