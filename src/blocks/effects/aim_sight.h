#pragma once

#include "engine/scene/component.h"

/// A dotted line, in the plane of the screen, from its object to whatever lies ahead of it.
class AimSight final : public Component {
public:
    /// The sprite of a dot.
    std::string Dot;
    float Size = 0.2f;
    /// From one dot to the next, held within 0.1 and 2.
    float Delta = 0.5f;

    /// Replaces the line, until the next physics step.
    void DrawDottedLine(Vec2 start, Vec2 end);

private:
    FIELDS(Dot, Size, Delta)

    void Frame() override;
    void PhysicsStep() override { HideDotsFrom(0); }
    void Disabled() override { HideDotsFrom(0); }
    void Destroyed() override;

    Ref<SceneObject> DotAt(size_t index);
    void HideDotsFrom(size_t first);

    /// Kept from one line to the next; the spare ones are hidden.
    std::vector<Ref<SceneObject>> dots;
};
