/*
 * Two switches each start a routine, and these meet in two places: the flag that torch 2 has
 * fallen, and whether the second fire is active. Torch 2's routine checks that fire, then runs the
 * fence's burning alongside its own wait for the bear. The fence in turn runs two staggered passes
 * over the same list, one to tip the pieces and one to hide them.
 */
#include "blocks/movement/path_follow.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// Shooting torch 1 drops it and, half a second later, lights the second fire, as long as torch 2 still stands. Torch
/// 2 shot while that fire burns sets the fence alight: it burns down piece by piece, and the bear comes out for the
/// villain. The bear's bite ends the stage.
class Stage154 final : public Component {
    static constexpr char kFallClip[] = "Stg_5_TorchFall";

    Ref<SwitchObject> TorchTrigger1;
    Ref<SwitchObject> TorchTrigger2;
    Ref<SceneObject> Tree;
    Ref<SceneObject> Torch;
    Ref<SceneObject> TorchBreak1;
    Ref<SceneObject> TorchBreak2;
    List<Ref<SceneObject>> Fences;
    List<Ref<SceneObject>> FireParticles;
    Ref<ParticleSystem> TorchParticle1;
    Ref<ParticleSystem> TorchParticle2;
    Ref<SceneObject> Bear;
    Ref<SceneObject> Player;
    Material BurnMaterial;
    // Must be inactive when the stage starts, since its active state is what tells TorchFall2 that
    // torch 1 has lit it.
    Ref<SceneObject> _fire2;
    FIELDS(TorchTrigger1, TorchTrigger2, TorchBreak1, TorchBreak2, Fences, FireParticles, TorchParticle1,
           TorchParticle2, Bear, BurnMaterial, _fire2)
    /// Kept for the scene.
    OPTIONAL_FIELDS(Tree, Torch, Player)

    bool _isDropTorch2 = false;

    void Enabled() override {
        ListenWhileEnabled(TorchTrigger1->SwitchEvent, &Stage154::TriggerTorchFall1);
        ListenWhileEnabled(TorchTrigger2->SwitchEvent, &Stage154::TriggerTorchFall2);
    }

    void TriggerTorchFall1() { Start(TorchFall1()); }
    void TriggerTorchFall2() { Start(TorchFall2()); }

    static void Topple(Ref<SceneObject> torch) {
        torch->Get<ClipPlayer>()->Play(kFallClip);
        for (const Ref<Collider> collider : torch->GetAll<Collider>()) collider->SetEnabled(false);
    }

    Routine TorchFall1() {
        Topple(TorchBreak1);
        co_await Seconds(0.5f);
        // Torch 2 shot 0.3 s after torch 1 sets the flag before this test at 0.5 s, so the fire
        // stays out and the fence stands. Shot at 0.6 s, it comes too late to stop the fire.
        if (!_isDropTorch2) _fire2->SetActive(true);
        co_await Seconds(4.5f);
        TorchParticle1->Stop();
    }

    // Counted from the shot, the fence fires start at 1 s, the bear sets off at 6 s and attacks at
    // 7.5 s.
    Routine TorchFall2() {
        _isDropTorch2 = true;
        Topple(TorchBreak2);
        co_await Seconds(1);
        if (!_fire2->IsActive()) co_return;
        Start(FenceBurning());
        co_await Seconds(5);
        TorchParticle2->Stop();
        const Ref<PathFollow> path = Bear->Get<PathFollow>();
        path->Enable(true);
        path->Active();
        Bear->Get<Animator>()->SetTrigger("Walk");
        co_await Seconds(1.5f);
        Bear->Get<Animator>()->SetTrigger("Attack");
    }

    Routine FenceBurning() {
        SetAllActive(FireParticles, true);
        co_await Seconds(3);
        // Started beside the loop below, not awaited. Both passes step by 0.2 s in list order, so
        // each piece vanishes about 1.4 s after it begins to tip.
        Start(FenceDisapear());
        for (const Ref<SceneObject> piece : Fences) {
            Tween().LocalRotate(piece, piece->LocalAngles() + Vec3{-90, 0, 0}, 0.5f).Keyed(TweenKey{});
            // A piece without a renderer still tips and takes its 0.2 s, which keeps the two
            // passes in step.
            if (const auto renderer = piece->Get<MeshRenderer>()) renderer->SetMaterial(BurnMaterial);
            co_await Seconds(0.2f);
        }
    }

    Routine FenceDisapear() {
        co_await Seconds(1.4f);
        for (const Ref<SceneObject> piece : Fences) {
            if (const auto renderer = piece->Get<MeshRenderer>()) renderer->SetEnabled(false);
            co_await Seconds(0.2f);
        }
    }
};

REGISTER_COMPONENT(Stage154)

}  // namespace
