/*
 * Scales both axes by screen height alone: on a 1000 by 500 screen, the corner (1000, 500) maps to
 * (2, 1).
 */
#include "engine/ui/ui_camera.h"

#include "engine/device/device.h"

Vec3 UICamera::ScreenToWorld(Vec2 point) {
    return {(point - Screen::Size() / 2.0f) * kWorldHeight / Screen::Size().y, 0};
}

Vec2 UICamera::WorldToScreen(Vec3 position) {
    return Vec2(position) * Screen::Size().y / kWorldHeight + Screen::Size() / 2.0f;
}

REGISTER_COMPONENT(UICamera)
