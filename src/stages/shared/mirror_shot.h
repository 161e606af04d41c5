#pragma once

#include <functional>

#include "engine/physics/physics.h"
#include "stages/script.h"

/// The shot of a fixed gun whose bullet may bounce off a mirror: anything with "Mirror" in its name.
namespace MirrorShot {

/// Seconds of flight a unit.
inline constexpr float kFlightPace = 0.1f;
/// How far a bullet that meets anything but a mirror flies on before it goes.
inline constexpr float kPastHit = 0.5f;

/// Flies a bullet straight to a point, at the pace of every bullet.
inline TweenHandle Fly(Component& script, Ref<SceneObject> bullet, Vec3 to) {
    const float seconds = glm::distance(bullet->Position(), to) * kFlightPace;
    return script.Tween().Move(bullet, to, seconds).Linear();
}

/// Shows a copy of the hidden `model` where it is and flies it along the model's forward direction. At a mirror,
/// `bounce` takes over with the copy, the way that it came and the mirror's normal; a shot into nothing stays put.
inline void Fire(Component& script, Ref<SceneObject> model,
                 std::function<void(Ref<SceneObject> bullet, Vec3 heading, Vec3 normal)> bounce) {
    const Ref<SceneObject> bullet = Copy(model, {});
    bullet->SetPosition(model->Position());
    bullet->SetRotation(model->Rotation());
    Show(bullet);

    const std::optional<RayHit> hit = Physics::Raycast({bullet->Position(), bullet->Forward()});
    if (!hit) return;
    if (!hit->object->NameContains("Mirror")) {
        Fly(script, bullet, hit->point + bullet->Forward() * kPastHit).OnComplete([bullet] { Hide(bullet); });
        return;
    }
    const Vec3 heading = hit->point - bullet->Position();
    const Vec3 normal = hit->normal;
    Fly(script, bullet, hit->point).OnComplete([bullet, heading, normal, bounce] { bounce(bullet, heading, normal); });
}

/// After a bounce: flies the bullet on along the mirrored way, to whatever it meets, another mirror too, and `past`
/// beyond, where it goes. Into nothing it stays at the mirror.
inline void FlyOn(Component& script, Ref<SceneObject> bullet, Vec3 heading, Vec3 normal, float past) {
    if (!bullet) return;
    const Vec3 bounced = glm::reflect(heading, normal);
    const std::optional<RayHit> hit = Physics::Raycast({bullet->Position(), bounced});
    if (!hit) return;
    Fly(script, bullet, hit->point + glm::normalize(bounced) * past).OnComplete([bullet] { Hide(bullet); });
}

}  // namespace MirrorShot
