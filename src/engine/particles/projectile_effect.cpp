#include "engine/particles/projectile_effect.h"

#include "engine/physics/physics.h"
#include "engine/visual/camera.h"

namespace {

/// How far a shot that hits nothing is drawn.
constexpr float kMissDistance = 60;
constexpr int kTracerPieces = 40;
/// The tracer fades from the muzzle towards the target.
constexpr float kTailSeconds = 0.04f;
constexpr float kHeadSeconds = 0.2f;

}  // namespace

void ProjectileEffect::Fire() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const Ref<SceneObject> eye = camera->Object();
    const Ray ray{eye->Position(), Normalized(Object()->Position() - eye->Position())};
    const std::optional<RayHit> hit = Physics::CastShot(ray, kEndlessRay, kRayLayers.Without(_passes));
    const Vec3 target = ray.At(hit ? hit->distance : kMissDistance);
    if (hit && _impact) _impact.PlaceAt(target)->SetRotation(LookRotation(-ray.direction));
    if (!_tracer) return;

    // Each piece moves one piece's length in a second, so a `stretch` of 1 or more joins them up.
    const Vec3 muzzle = eye->PointToWorld(_muzzle);
    const Vec3 piece = (target - muzzle) / static_cast<float>(kTracerPieces);
    for (int i = 0; i < kTracerPieces; ++i) {
        const float along = static_cast<float>(i);
        _tracer->Emit(muzzle + piece * along, piece, glm::mix(kTailSeconds, kHeadSeconds, along / kTracerPieces));
    }
}

REGISTER_COMPONENT(ProjectileEffect)
