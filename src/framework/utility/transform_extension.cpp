/*
 * Turns objects about z so that their artwork faces a point.
 */
#include "framework/utility/transform_extension.h"

#include "framework/utility/vector_calculator.h"

float TransformExtension::GetForwardDiffPoint(Vec2 forward) {
    return forward == Vec2{0, 1} ? 90.0f : 0.0f;
}

Quat TransformExtension::GetForwardRotation2D(Ref<SceneObject> self, Vec3 target, Vec2 forward) {
    // For a target straight above, the aim is 90: artwork pointing up turns by 90 - 90 = 0,
    // artwork pointing right by 90.
    return AboutAxis(kForward, VectorCalculator::GetAim(self->Position(), target) - GetForwardDiffPoint(forward));
}

void TransformExtension::LookAt2D(Ref<SceneObject> self, Vec3 target, Vec2 forward) {
    self->SetRotation(GetForwardRotation2D(self, target, forward));
}
