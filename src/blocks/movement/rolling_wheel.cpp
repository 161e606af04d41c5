#include "engine/scene/component.h"

namespace {

/// Turns its object about x by as much as its parent has travelled forward, whatever moves that.
class RollingWheel final : public Component {
    /// In the parent's units.
    float _radius = 0.5f;
    FIELDS(_radius)

    Vec3 _lastPosition{};
    float _angle = 0;

    void FirstActive() override { _lastPosition = Object()->Parent()->Position(); }

    void LateFrame() override {
        const Ref<SceneObject> vehicle = Object()->Parent();
        const Vec3 position = vehicle->Position();
        const float travel = glm::dot(position - std::exchange(_lastPosition, position), vehicle->Forward());
        const float radius = _radius * vehicle->WorldScale().z;
        if (travel == 0 || radius == 0) return;
        _angle = std::fmod(_angle + glm::degrees(travel / radius), 360.0f);
        Object()->SetLocalAngles({_angle, 0, 0});
    }
};

REGISTER_COMPONENT(RollingWheel)

}  // namespace
