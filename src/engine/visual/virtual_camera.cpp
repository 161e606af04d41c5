/*
 * Keeps a list, for each run, of the viewpoints that were enabled, and late in the frame moves the
 * director's object and its camera's lens a share of the way towards the last live one. Viewpoints
 * add themselves when enabled; the director drops the dead ones just before it picks.
 */
#include "engine/visual/virtual_camera.h"

#include "engine/system.h"
#include "engine/visual/camera.h"

namespace {

struct VirtualCameras {
    /// In the order in which they were enabled.
    std::vector<Ref<VirtualCamera>> all;
};

}  // namespace

void VirtualCamera::Enabled() {
    if (_follow) _offset = Object()->Position() - _follow->Position();
    PerRun<VirtualCameras>().all.emplace_back(this);
}

Pose VirtualCamera::Advance() {
    if (_follow) Object()->SetPosition(_follow->Position() + _offset);
    if (_lookAt) Object()->LookAt(_lookAt->Position());
    return Object()->WorldPose();
}

void CameraDirector::LateFrame() {
    std::vector<Ref<VirtualCamera>>& views = PerRun<VirtualCameras>().all;
    std::erase_if(views, [](Ref<VirtualCamera> view) { return !view || !view->IsLive(); });
    if (views.empty()) return;

    const Ref<Camera> camera = Get<Camera>();
    const Pose goal = views.back()->Advance();
    // After `_blendSeconds`, a fiftieth of the way is left.
    const float share = _blendSeconds > 0 ? 1 - std::pow(0.02f, Time::Delta() / _blendSeconds) : 1;
    // With a one-second blend and half a second gone, the share is 1 - 0.02^0.5, about 0.86. The
    // power makes the remainder depend on the time passed, not on the number of frames.
    Object()->SetWorldPose(
        {glm::mix(Object()->Position(), goal.position, share), glm::slerp(Object()->Rotation(), goal.rotation, share)});
    camera->SetFieldOfView(std::lerp(camera->FieldOfView(), views.back()->FieldOfView(), share));
}

REGISTER_COMPONENT(VirtualCamera)
REGISTER_COMPONENT(CameraDirector)
