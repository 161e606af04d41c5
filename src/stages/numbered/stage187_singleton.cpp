#include "engine/physics/collider.h"
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// Shooting the charge sets off its blast, and if the block that jams the slope is gone by then, the slope slides
/// over the first hole.
class Stage187Singleton final : public Component {
    static constexpr float kSlideSeconds = 1;

    Ref<SwitchObject> _tnt;
    Ref<ParticleSystem> _explodeFX;
    Ref<SceneObject> _slopeObject;
    Ref<SceneObject> _hole1;
    /// Shooting breaks it, and takes it away.
    Ref<SceneObject> _hole2;
    FIELDS(_tnt, _explodeFX, _slopeObject, _hole1, _hole2)

    Vec3 _hole1Position{};

    void FirstActive() override { _hole1Position = _hole1->Position(); }

    void Enabled() override { ListenWhileEnabled(_tnt->SwitchEvent, &Stage187Singleton::OnTntTouched); }

    void OnTntTouched() {
        const Ref<SceneObject> charge = _tnt->Object();
        if (const auto renderer = charge->Get<MeshRenderer>()) renderer->SetEnabled(false);
        if (const auto collider = charge->Get<Collider>()) collider->SetEnabled(false);
        _explodeFX->Play();
        if (_hole2) return;
        Tween().MoveX(_slopeObject, _hole1Position.x, kSlideSeconds).Eased(Ease::OutExpo);
    }
};

REGISTER_COMPONENT(Stage187Singleton)

}  // namespace
