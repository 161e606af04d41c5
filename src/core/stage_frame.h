#pragma once

#include "engine/scene/component.h"

/// Places the main camera so that a rectangle of the stage shows clear of the heads-up display, on any screen shape.
/// The camera stands in the same place on all of them: wider screens see more at the sides, taller ones above and
/// below. The template key `frame` is short for one of these.
class StageFrame final : public Component {
public:
    void Created() override;
    /// Where the camera belongs.
    Pose CameraPose() const;

private:
    Vec3 _centre{0, 5, 0};
    float _width = 14;
    /// Only needed where the action is more than 1.3 times as tall as it is wide.
    float _height = 0;
    /// Degrees by which the camera looks down, and to the right.
    float _pitch = 11;
    float _yaw = 0;
    /// A stage whose script sets the field of view gives that value here, and is framed for it.
    float _fieldOfView = 36;
    FIELDS(_centre, _width, _height, _pitch, _yaw, _fieldOfView)
};
