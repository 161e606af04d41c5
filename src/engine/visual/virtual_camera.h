#pragma once

#include "engine/scene/component.h"

/// A viewpoint and a lens that the main camera takes over while its `CameraDirector` is enabled.
class VirtualCamera final : public Component {
public:
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    void Enabled() override;
    /// Moves along with what it follows, and returns where the camera belongs.
    Pose Advance();

private:
    float _fieldOfView = 36;
    /// It keeps the offset to this that it had when it was enabled.
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    FIELDS(_fieldOfView)
    OPTIONAL_FIELDS(_follow, _lookAt)

    Vec3 _offset{};
};

/// On a camera: while enabled, eases it to the last live `VirtualCamera`, if there is one.
class CameraDirector final : public Component {
public:
    void LateFrame() override;

private:
    /// About how long a hand-over takes; 0 cuts.
    float _blendSeconds = 1;
    FIELDS(_blendSeconds)
};
