#include "stages/shared/balloon_rope.h"

namespace {

/// A charge that goes off, and kills, when it lands on a person, on "Cube_removeHurt" or on "Platform".
class BombStage252 final : public Component {
    /// Optional.
    Ref<RopeAttachment> attachment;
    FIELDS(attachment)

    void CollisionEnter(const Collision& hit) override {
        if (hit.object->Layer() == Layers::ENERMY) Explode();
        if (hit.object->Name() == "Cube_removeHurt" || hit.object->Name() == "Platform") Explode();
    }

    void Explode() {
        const Ref<SceneObject> blast = SpawnDeadlyBlast(Object()->Position() + Vec3{0, 0, -0.25f}, Object()->Parent());
        blast->SetLayer(Layers::NEW_HURT_OBJ);
        PlayBlastSound();
        Hide(Object());
        if (attachment) attachment->SetEnabled(false);
    }
};

/// A balloon drifts by with a charge on a rope, and a shot at either drops it. `Shots` of zero leaves the stage its
/// usual number.
template <int Shots>
class BalloonCharge : public BalloonRope {
    Ref<BombStage252> tnt;
    FIELDS(tnt)

    void Enabled() override {
        BalloonRope::Enabled();
        if constexpr (Shots > 0) SetShots(Shots);
    }

    void OnRopeCut() override {
        IgnoreRopes(tnt);
        BalloonRope::OnRopeCut();
    }
};

/// One shot, at the balloon or its rope, in the moment when the charge is over him.
class Stage252 final : public BalloonCharge<1> {};

/// The same with five shots, and the way to be cleared first.
class Stage253 final : public BalloonCharge<0> {};

REGISTER_COMPONENT(BombStage252)
REGISTER_COMPONENT(Stage252)
REGISTER_COMPONENT(Stage253)

}  // namespace
