/*
 * Derives the layout scale from the screen size, and sizes the root and its anchors to match.
 */
#include "engine/ui/ui_root.h"

#include "engine/device/device.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_canvas.h"

namespace {
const Vec2 kReferenceSize{750, 1334};
}

Vec2 UIRoot::LayoutSize() {
    return Screen::Size() / PixelsPerUnit();
}

float UIRoot::PixelsPerUnit() {
    const Vec2 fit = Screen::Size() / kReferenceSize;
    // The smaller ratio makes the whole reference area fit: a 1500 x 4002 screen gives 2 and 3, so
    // 2, and a layout of 750 x 2001.
    return std::min(fit.x, fit.y);
}

void UIRoot::FitToScreen() {
    // The full layout height comes out as kWorldHeight in world units, whatever the screen's
    // shape.
    Object()->SetLocalScale(Vec3(UICamera::kWorldHeight / LayoutSize().y));
    for (const Ref<UIAnchor> anchor : Object()->GetAllInChildren<UIAnchor>()) anchor->Apply();
}

void UIRoot::Enabled() {
    FitToScreen();
    UICanvas::Add(this);
}

void UIRoot::Disabled() {
    UICanvas::Remove(this);
}

REGISTER_COMPONENT(UIRoot)
