/*
 * Keeps a list of the cameras and converts between screen pixels and world points. The conversions
 * rest on one quantity, half the width and height seen at a depth, which the view works out from
 * the picture's shape and the lens. Screen to world scales a point from -1 to 1 by it and then
 * turns it by the object's pose; world to screen undoes the pose first and then divides.
 */
#include "engine/visual/camera.h"

#include "engine/device/device.h"
#include "engine/system.h"

namespace {

struct Cameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

void Camera::Created() {
    std::vector<Ref<Camera>>& cameras = PerRun<Cameras>().all;
    // Entries equal to an empty ref are cleared out here, so they do not pile up as cameras come
    // and go.
    std::erase(cameras, Ref<Camera>());
    cameras.emplace_back(this);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera> camera : PerRun<Cameras>().all) {
        // Cameras that draw to a texture are passed over, so one tagged "MainCamera" is not
        // returned while it has a target size.
        if (!camera || !camera->IsEnabled() || !IsActive(camera) || camera->DrawsToTexture()) continue;
        if (camera->Object()->Tag() == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

Vec2 Camera::PixelSize() const {
    return DrawsToTexture() ? _targetSize : Screen::Size();
}

Vec2 Camera::HalfView(float depth, Vec2 pixelSize) const {
    return ViewOn(pixelSize).HalfAt(depth);
}

Camera::View Camera::ViewOn(Vec2 pixelSize) const {
    View view;
    view._aspect = pixelSize.x / pixelSize.y;
    view._orthographic = _orthographic;
    // The clamp keeps the tangent positive and finite; 60 degrees gives about 0.577.
    view._slope =
        _orthographic ? _orthographicSize : std::tan(glm::radians(std::clamp(_fieldOfView, 1.0f, 179.0f) / 2));
    // With a narrowest aspect of 0.75, a picture of 0.5 gets 1.5: half the width is then 0.5 * 1.5
    // = 0.75 slopes, the same as at 0.75.
    view._stretch = std::max(1.0f, _narrowestAspect / view._aspect);
    return view;
}

Vec2 Camera::View::HalfAt(float depth) const {
    const float height = (_orthographic ? _slope : depth * _slope) * _stretch;
    return {height * _aspect, height};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
    const Vec2 across = (screenPoint / PixelSize() * 2.0f - 1.0f) * HalfView(depth, PixelSize());
    return Object()->Position() + Object()->Rotation() * Vec3(across, depth);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    // At depth 1 the half view is also the slope of the outermost rays. Orthographic rays are
    // parallel and differ only in where they start.
    const Vec2 slope = (screenPoint / PixelSize() * 2.0f - 1.0f) * HalfView(1, PixelSize());
    const Vec3 direction = _orthographic ? kForward : Normalized(Vec3(slope, 1));
    return {ScreenToWorld(screenPoint, _nearPlane), Object()->Rotation() * direction};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return PlacingNow().ToScreen(point);
}

// A snapshot: it does not follow the camera, so take a new one after the camera moves or its
// settings change.
Camera::Placing Camera::PlacingNow() const {
    Placing placing;
    // For a rotation of unit length the conjugate is the inverse.
    placing._unturn = glm::conjugate(Object()->Rotation());
    placing._at = Object()->Position();
    placing._pixels = PixelSize();
    placing._view = ViewOn(placing._pixels);
    return placing;
}

Vec3 Camera::Placing::ToView(Vec3 point) const {
    return _unturn * (point - _at);
}

Vec3 Camera::Placing::ToScreen(Vec3 point) const {
    const Vec3 seen = ToView(point);
    // Avoids a division by zero at the camera's own depth. Behind a perspective camera half is
    // negative and the point comes out mirrored, so callers must check that z is positive.
    const Vec2 half = _view.HalfAt(std::abs(seen.z) < 1e-5f ? 1e-5f : seen.z);
    return {(Vec2(seen) / half + 1.0f) / 2.0f * _pixels, seen.z};
}

bool Camera::Sees(Vec3 centre, float radius) const {
    const Placing placing = PlacingNow();
    const Vec3 seen = placing.ToView(centre);
    if (seen.z + radius < _nearPlane || seen.z - radius > _farPlane) return false;
    // Taken at the ball's far side, where a perspective view is widest, and widened by the radius:
    // a ball just outside may pass, but one in view is not rejected.
    const Vec2 half = placing._view.HalfAt(seen.z + radius) + radius;
    return std::abs(seen.x) <= half.x && std::abs(seen.y) <= half.y;
}

REGISTER_COMPONENT(Camera)
