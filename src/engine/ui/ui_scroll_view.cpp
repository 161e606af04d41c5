/*
 * Moves the object along one axis, either with the finger or by a spring towards a goal. An offset
 * is the object's own coordinate on that axis, and the one that centres a child is minus the
 * child's coordinate. Starting a drag clears the goal so that the spring does not pull against the
 * finger; ending it sets a new goal, which the frame step eases to and then drops.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>

namespace {

/// The share of the way to its goal that the view covers in a frame.
constexpr float kSpring = 0.2f;
/// How much of a drag past the end is followed.
constexpr float kOverscroll = 0.35f;
/// A released list glides as far as this many frames of its speed.
constexpr float kGlideFrames = 10;
/// A drag this long turns the page, even if that is not yet the nearest.
constexpr float kTurnDistance = 70;

}  // namespace

void UIScrollView::CenterOn(Ref<SceneObject> child) {
    if (!child) return;
    _centered = child;
    _goal = OffsetOf(child);
    Centered(child);
}

void UIScrollView::BeginDrag() {
    _goal.reset();
    _dragStart = Offset();
    _speed = 0;
}

void UIScrollView::Drag(float distance) {
    // A running average that favours recent frames: steps of 10 and 10 from rest give 5, then 7.5.
    _speed = (_speed + distance) / 2;
    const bool pastEnd = WithinContent(Offset()) != Offset();
    SetOffset(Offset() + (pastEnd ? distance * kOverscroll : distance));
}

void UIScrollView::EndDrag() {
    if (_snap) {
        // With no shown children the page is null, and CenterOn then leaves the view where it is.
        CenterOn(PageAfterDrag());
    } else {
        _goal = WithinContent(Offset() + _speed * kGlideFrames);
    }
}

void UIScrollView::Frame() {
    if (!_goal) return;
    // Each step covers a fifth of what is left: from 0 to a goal of 100 it goes 20, 36, 48.8, and
    // jumps the last half unit.
    if (std::abs(*_goal - Offset()) > 0.5f) return SetOffset(std::lerp(Offset(), *_goal, kSpring));
    SetOffset(*_goal);
    _goal.reset();
}

void UIScrollView::SetOffset(float offset) {
    Vec3 position = Object()->LocalPosition();
    position[static_cast<int>(_axis)] = offset;
    Object()->SetLocalPosition(position);
}

std::vector<Ref<SceneObject>> UIScrollView::Content() const {
    std::vector<Ref<SceneObject>> content = Object()->Children();
    std::erase_if(content, [](Ref<SceneObject> child) { return !child->IsShown() || child->IsDoomed(); });
    return content;
}

float UIScrollView::WithinContent(float offset) const {
    const std::vector<Ref<SceneObject>> content = Content();
    if (content.empty()) return 0;
    const float first = OffsetOf(content.front());
    const float last = OffsetOf(content.back());
    // Children from 0 to 400 have offsets 0 to -400; an inset of 150 leaves a reach of 50, so -250
    // to -150. A larger inset than half the span pins the view to the middle.
    const float reach = std::max(0.0f, std::abs(last - first) / 2 - _inset);
    return std::clamp(offset, (first + last) / 2 - reach, (first + last) / 2 + reach);
}

Ref<SceneObject> UIScrollView::ChildNearest(float offset) const {
    const std::vector<Ref<SceneObject>> content = Content();
    const auto nearest = std::ranges::min_element(
        content, {}, [&](Ref<SceneObject> child) { return std::abs(OffsetOf(child) - offset); });
    return nearest == content.end() ? nullptr : *nearest;
}

Ref<SceneObject> UIScrollView::PageAfterDrag() const {
    const Ref<SceneObject> nearest = ChildNearest(Offset());
    const float dragged = Offset() - _dragStart;
    // Only a drag that is long enough but still nearest to its starting page needs the forced turn
    // below.
    if (!nearest || nearest != ChildNearest(_dragStart) || std::abs(dragged) < kTurnDistance) return nearest;

    const std::vector<Ref<SceneObject>> content = Content();
    // The signs agree when the drag heads for the last child, whichever way the content runs: with
    // pages at offsets 0 and -300, a drag of -80 goes on to the second.
    const bool onwards = (OffsetOf(content.back()) - OffsetOf(content.front())) * dragged > 0;
    const int index = static_cast<int>(std::ranges::find(content, nearest) - content.begin()) + (onwards ? 1 : -1);
    return content[std::clamp(index, 0, static_cast<int>(content.size()) - 1)];
}

REGISTER_COMPONENT(UIScrollView)
