#include "core/stage_frame.h"

#include "engine/assets/template.h"
#include "engine/visual/camera.h"

namespace {

constexpr float kLayoutAspect = 750.0f / 1334;
/// Shares of the layout's height that the heads-up display takes.
constexpr float kTopBand = 0.16f;
constexpr float kBottomBand = 0.09f;
constexpr float kMargin = 1.02f;

Data ExpandSetting(const Data& value) {
    // `setting: park`, or with parameters `setting: {use: park, ground: -2}`.
    const Data name = value.IsMap() ? value["use"] : value;
    std::vector<Data::Entry> object = {{"name", Data::Scalar("Setting", value)},
                                       {"use", Data::Scalar("kit/settings/" + name.Text(), name)}};
    for (const Data::Entry& entry : value.IsMap() ? value.Entries() : std::vector<Data::Entry>()) {
        if (entry.key.Text() != "use") object.push_back(entry);
    }
    return Data::Map({{"objects", Data::List({Data::Map(object, value)}, value)}}, value);
}

}  // namespace

Pose StageFrame::CameraPose() const {
    const float halfHeight = std::max(_width / kLayoutAspect, _height / (1 - kTopBand - kBottomBand)) * kMargin / 2;
    // Seen at an angle, one corner of the rectangle is nearer than its centre by this much.
    const float lean =
        glm::dot(Vec2(std::max(_height, _width), _width) / 2.0f, glm::abs(glm::sin(glm::radians(Vec2(_pitch, _yaw)))));
    const float distance = halfHeight / std::tan(glm::radians(_fieldOfView / 2)) + lean;
    const Quat rotation = FromEuler({_pitch, _yaw, 0});
    return {_centre + rotation * Vec3(0, halfHeight * (kTopBand - kBottomBand), -distance), rotation};
}

void StageFrame::Created() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    camera->Object()->SetPosition(CameraPose().position);
    camera->Object()->SetAngles({_pitch, _yaw, 0});
    camera->SetFieldOfView(_fieldOfView);
    camera->SetNarrowestAspect(kLayoutAspect);
}

REGISTER_COMPONENT(StageFrame)
REGISTER_SHORTHAND(frame, "{StageFrame: $value}")
REGISTER_SHORTHAND(setting, ExpandSetting)
