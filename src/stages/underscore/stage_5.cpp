#include "blocks/movement/path_follow.h"
#include "engine/animation/clip_player.h"
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A shot topples a torch against the bear's fence. The fence burns down, and the bear walks out and attacks.
class Stage_5 final : public Component {
    /// Seconds from one piece of the fence to the next, as they fall and as they vanish.
    static constexpr float kPieceInterval = 0.2f;

    Ref<SwitchObject> TorchTrigger;
    Ref<SceneObject> TorchBreak;
    List<Ref<SceneObject>> Fences;
    List<Ref<SceneObject>> FireParticles;
    Ref<ParticleSystem> TorchParticle;
    Ref<SceneObject> Bear;
    Material BurnMaterial;
    /// Optional, for a template that binds `TriggerTreeFall`: the tree, and the standing torch that it knocks over.
    Ref<SceneObject> Tree, Torch;
    FIELDS(TorchTrigger, TorchBreak, Fences, FireParticles, TorchParticle, Bear, BurnMaterial)
    OPTIONAL_FIELDS(Tree, Torch)
    CALLS(TriggerTreeFall)

    void Enabled() override { ListenWhileEnabled(TorchTrigger->SwitchEvent, &Stage_5::TriggerTorchFall); }

    void TriggerTorchFall() { Start(TorchFall()); }
    void TriggerTreeFall() { Start(TreeFall()); }

    Routine TorchFall() {
        TorchBreak->Get<ClipPlayer>()->Play("Stg_5_TorchFall");
        SetCollidersEnabled(TorchBreak, false);
        co_await Seconds(1);

        Start(FenceBurning());
        co_await Seconds(5);

        TorchParticle->Stop();
        const Ref<PathFollow> walk = Bear->Get<PathFollow>();
        walk->SetEnabled(true);
        walk->Active();
        AnimatorOf(Bear)->SetTrigger("Walk");
        co_await Seconds(1.5f);

        AnimatorOf(Bear)->SetTrigger("Attack");
    }

    Routine TreeFall() {
        if (!Tree) co_return;
        Tree->Get<ClipPlayer>()->Play("Stg_5_TreeFall");
        SetCollidersEnabled(Tree, false);
        if (!IsActive(Torch)) co_return;
        co_await Seconds(0.5f);

        Start(FenceBurning());
        co_await Seconds(5);

        const Ref<Animator> bear = AnimatorOf(Bear);
        Bear->Get<PathFollow>()->SetEnabled(true);
        bear->SetBool("isWalking", true);
        co_await Seconds(3);

        bear->SetBool("isWalking", false);
        bear->SetBool("isAttacking", true);
        co_await Seconds(2);

        bear->SetBool("isAttacking", false);
    }

    Routine FenceBurning() {
        SetAllActive(FireParticles, true);
        co_await Seconds(3);

        Start(FenceDisapear());
        for (const Ref<SceneObject> piece : Fences) {
            Tween().LocalRotate(piece, {-90, 0, 0}, 0.5f, Turn::AboutOwnAxes);
            if (const auto renderer = piece->Get<MeshRenderer>()) renderer->SetMaterial(BurnMaterial);
            co_await Seconds(kPieceInterval);
        }
    }

    Routine FenceDisapear() {
        co_await Seconds(1.4f);
        for (const Ref<SceneObject> piece : Fences) {
            if (const auto renderer = piece->Get<MeshRenderer>()) renderer->SetEnabled(false);
            co_await Seconds(kPieceInterval);
        }
    }
};

REGISTER_COMPONENT(Stage_5)

}  // namespace
