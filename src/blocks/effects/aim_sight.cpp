/*
 * Redraws a row of pooled dot sprites each frame up to the forward ray's hit, while each physics
 * step hides them, so a sight that hits nothing leaves no old line behind.
 */
#include "blocks/effects/aim_sight.h"

#include "engine/physics/physics.h"
#include "engine/visual/sprite_renderer.h"

REGISTER_COMPONENT(AimSight)

namespace {

constexpr float kReach = 1000;

}  // namespace

void AimSight::DrawDottedLine(Vec2 start, Vec2 end) {
    // The lower bound also keeps the loop below from running forever on a Delta of 0.
    const float spacing = std::clamp(Delta, 0.1f, 2.0f);
    const float length = std::min(glm::distance(start, end), kReach);
    const Vec3 origin(start, Object()->Position().z);
    const Vec3 direction = Normalized(Vec3(end - start, 0));
    size_t count = 0;
    // A length of 2 with a spacing of 0.5 gives four dots, at 0, 0.5, 1 and 1.5; a length of 0
    // gives none.
    for (; count * spacing < length; ++count) {
        const Ref<SceneObject> dot = DotAt(count);
        dot->SetPosition(origin + direction * (count * spacing));
        dot->SetLocalScale(Vec3(Size));
        Show(dot);
    }
    HideDotsFrom(count);
}

void AimSight::Frame() {
    const Ray sight{Object()->Position(), Object()->Forward()};
    if (const auto hit = Physics::Raycast(sight, kReach)) DrawDottedLine(Vec2(sight.origin), Vec2(hit->point));
}

void AimSight::Destroyed() {
    for (const Ref<SceneObject> dot : dots) Destroy(dot);
}

Ref<SceneObject> AimSight::DotAt(size_t index) {
    // Indices are asked for in order, so a new one is just past the last dot.
    if (index == dots.size()) {
        dots.push_back(SceneObject::Create("Dot"));
        dots.back()->Add<SpriteRenderer>()->SetSprite(Dot);
    }
    return dots[index];
}

void AimSight::HideDotsFrom(size_t first) {
    for (size_t index = first; index < dots.size(); ++index) Hide(dots[index]);
}
