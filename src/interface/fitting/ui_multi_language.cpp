#include "engine/device/device.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/main_manager.h"

namespace {

/// Picks the text of its label, or the picture of its sprite, for the device's language.
class UIMultiLanguage final : public Component {
    /// The index into each of the lists.
    enum Slot : size_t { Main, Chinese, Other };

    Language _mainLanguage = Language::Japanese;
    std::string _valueMain, _valueThird, _valueEng;
    /// Applies to the slot `Other` alone.
    Vec2 _offsetPosition{};
    bool _shouldMakePixelPerfect = true;
    std::vector<int> _listFontSize;
    std::vector<Vec2> _listOffsetPosittion, _listSpacing;
    std::vector<std::string> _listFont;
    FIELDS(_mainLanguage, _valueMain, _valueThird, _valueEng, _offsetPosition, _shouldMakePixelPerfect, _listFontSize,
           _listOffsetPosittion, _listSpacing, _listFont)

    void Created() override {
        const Slot slot = CurrentSlot();
        const std::string& value = slot == Main ? _valueMain : slot == Chinese ? _valueThird : _valueEng;
        if (slot == Other) Shift(_offsetPosition);
        if (const Ref<UISprite> sprite = Get<UISprite>()) sprite->SetSpriteName(value);
        if (const Ref<UILabel> label = Get<UILabel>()) {
            label->SetText(value);
            label->SetFontSize(Entry(_listFontSize, label->FontSize()));
            Shift(Entry(_listOffsetPosittion, {}));
            if (!_listSpacing.empty()) label->SetSpacing(glm::trunc(Entry(_listSpacing, {})));
            if (const std::string font = Entry(_listFont, {}); !font.empty()) label->SetFont(font);
        }
        if (const Ref<UIWidget> widget = Get<UIWidget>(); widget && _shouldMakePixelPerfect) widget->MakePixelPerfect();
    }

    Slot CurrentSlot() const {
        if (MainManager::Instance()->CurrentLanguage == _mainLanguage) return Main;
        return MainManager::Instance()->IsChineseLanguage() ? Chinese : Other;
    }

    template <class T>
    T Entry(const std::vector<T>& list, T otherwise) const {
        return CurrentSlot() < list.size() ? list[CurrentSlot()] : otherwise;
    }

    void Shift(Vec2 offset) const { Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(offset, 0)); }
};

REGISTER_COMPONENT(UIMultiLanguage)

}  // namespace
