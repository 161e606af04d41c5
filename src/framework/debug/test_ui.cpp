/*
 * Rebuilds a debug overlay each frame from a pool of reusable items. Frame resets the count, lets
 * UpdateGUI claim items one after another through ShowItem, and hides those left over from a
 * longer earlier frame. Items are created when first needed and then kept, so ShowItem has to set
 * place, text and style anew each time.
 */
#include "framework/debug/test_ui.h"

#include "engine/assets/resources.h"
#include "engine/device/input.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"

REGISTER_COMPONENT(TestUI)

namespace {

/// Under the fade's cover, and over all the rest.
constexpr int kOverlayDepth = 900;
constexpr float kItemHeight = 64;

}  // namespace

void TestUI::Created() {
    const Ref<SceneObject> root = SceneObject::Create("Overlay", Object());
    root->Add<UIRoot>()->SetDepth(kOverlayDepth);
    _items = SceneObject::Create("Items", root);
}

void TestUI::Frame() {
    // Stretches each axis by itself: on a layout 1280 wide, items are drawn twice as wide,
    // whatever its height.
    _items->SetLocalScale({UIRoot::LayoutSize() / SCREEN_SIZE, 1});
    _itemCount = 0;
    UpdateGUI();
    HideItemsFrom(_itemCount);
}

bool TestUI::Button(std::string text) {
    const Ref<SceneObject> item = ShowItem(std::move(text), _buttonStyle, true);
    // The press is matched against the item's plate, which ShowItem switches on for buttons only.
    return Input::Pressed() && UIInput::Selected() == item->FindDescendant("Plate");
}

Ref<SceneObject> TestUI::ShowItem(std::string text, const TextStyle& style, bool isButton) {
    if (_itemCount == _items->ChildCount()) Resources::LoadTemplate("framework/debug_item").Place(_items);
    const Ref<SceneObject> item = _items->Child(_itemCount);
    // Item 0 is placed at a height of 568 - 32 = 536, and item 1 at 472.
    item->SetLocalPosition(
        {-SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - (static_cast<float>(_itemCount) + 0.5f) * kItemHeight, 0});
    ++_itemCount;
    Show(item);
    item->FindDescendant("Plate")->SetActive(isButton);

    const Ref<UILabel> label = item->GetInChildren<UILabel>(Search::All);
    label->SetText(std::move(text));
    label->SetFontSize(style.fontSize);
    label->SetWraps(style.wordWrap);
    label->SetTint(style.color);
    return item;
}

void TestUI::HideItemsFrom(int index) {
    for (; index < _items->ChildCount(); ++index) Hide(_items->Child(index));
}
