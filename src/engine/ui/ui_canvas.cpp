/*
 * Flattens the trees under the live roots into one list of placements, parents before their
 * children and roots of lower depth first. Position and axes come from each object's own matrix,
 * while alpha, clipping and the held and greyed states build up on the way down.
 */
#include "engine/ui/ui_canvas.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

namespace {

constexpr float kFadedOut = 0.02f;

struct Roots {
    std::vector<Ref<UIRoot>> live;
    Vec2 fittedTo{};
};

/// `placement` comes in as the parent's.
void Collect(Ref<SceneObject> object, UIPlacement placement, std::vector<UIPlacement>& placements) {
    // The placement is passed by value, so changes made for one child do not leak to its siblings.
    if (!object->IsActive()) return;
    const Mat4& world = object->WorldMatrix();
    const float pixelsPerWorldUnit = Screen::Size().y / UICamera::kWorldHeight;
    placement.object = object;
    placement.origin = UICamera::WorldToScreen(world[3]);
    placement.xAxis = Vec2(world[0]) * pixelsPerWorldUnit;
    placement.yAxis = Vec2(world[1]) * pixelsPerWorldUnit;
    if (placement.xAxis == Vec2{} || placement.yAxis == Vec2{}) return;

    if (const Ref<UIButton> button = object->Get<UIButton>()) {
        placement.held |= button->IsHeld();
        placement.greyed |= !button->IsEnabled();
    }
    if (const Ref<UIWidget> widget = object->Get<UIWidget>()) {
        placement.alpha *= std::min(widget->Alpha(), 1.0f);
        if (const Ref<UIPanel> panel = widget.As<UIPanel>(); panel && panel->Clips()) {
            // Needs the origin and axes set above, which turn the panel's rectangle into screen
            // space.
            placement.clip = placement.clip.Intersection(placement.ToScreen(panel->LocalRect()));
        }
    }
    // Alpha is capped at 1 per widget, so no descendant can be more opaque again and the whole
    // branch can go.
    if (placement.alpha < kFadedOut) return;
    placements.push_back(placement);
    for (int i = 0; i < object->ChildCount(); ++i) Collect(object->Child(i), placement, placements);
}

}  // namespace

UIRect UIPlacement::ToScreen(const UIRect& local) const {
    const Vec2 centre = ToScreen(local.Centre());
    // Gives the upright box around a turned rectangle: 100 by 40 at 45 degrees and unit scale
    // becomes about 99 by 99.
    const Vec2 reach = (glm::abs(xAxis) * local.Size().x + glm::abs(yAxis) * local.Size().y) / 2.0f;
    return {centre - reach, centre + reach};
}

std::vector<UIPlacement> UICanvas::Placements() {
    FitToScreen();
    std::vector<Ref<UIRoot>> roots = PerRun<Roots>().live;
    // The sort works on a copy and is stable, so roots of equal depth stay in the order they were
    // added.
    std::ranges::stable_sort(roots, {}, [](Ref<UIRoot> root) { return root->Depth(); });
    std::vector<UIPlacement> placements;
    for (const Ref<UIRoot> root : roots) Collect(root, {.clip = {{}, Screen::Size()}}, placements);
    return placements;
}

void UICanvas::FitToScreen() {
    Roots& roots = PerRun<Roots>();
    // Stores the new size while comparing the old one, so roots are refitted only when the screen
    // has changed.
    if (std::exchange(roots.fittedTo, Screen::Size()) == Screen::Size()) return;
    for (const Ref<UIRoot> root : roots.live) root->FitToScreen();
}

void UICanvas::Add(Ref<UIRoot> root) {
    PerRun<Roots>().live.push_back(root);
}

void UICanvas::Remove(Ref<UIRoot> root) {
    std::erase(PerRun<Roots>().live, root);
}
