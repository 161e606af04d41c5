#pragma once

#include "blocks/movement/controlable.h"
#include "blocks/movement/path.h"
#include "engine/scene/component.h"

/// From the first tap, flies or walks its object along points, facing the way it goes.
/// Its tween has the scene object as its key.
class PathFollow final : public Component, public IControlable {
public:
    Ref<SceneObject> PathParent;
    /// When left empty, the children of `PathParent`.
    PathPoints ListPath;
    /// Units a second.
    float Speed = 1;
    bool Looping = false;

    /// Starts the path now, even while the component is disabled.
    void Active() { InitPath(); }
    void Enable(bool enable) override;
    void UpdatePath() { ReadPath(PathParent, ListPath); }

private:
    FIELDS(PathParent, ListPath, Speed, Looping)
    CALLS(Active, Enable, UpdatePath)

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void InitPath();
};
