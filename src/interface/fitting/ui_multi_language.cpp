/*
 * Sets up its object once, on creation, from the language that `MainManager` holds. `SlotOf`
 * reduces that language to one of three slots, and the slot picks the value as well as the entry
 * in each list. A list may be short or empty, and `Entry` then falls back on what its caller
 * passes.
 */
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
    List<int> _listFontSize;
    List<Vec2> _listOffsetPosittion, _listSpacing;
    List<FontName> _listFont;
    FIELDS(_mainLanguage, _valueMain, _valueThird, _valueEng, _offsetPosition, _shouldMakePixelPerfect, _listFontSize,
           _listOffsetPosittion, _listSpacing, _listFont)

    void Created() override {
        const Language language = MainManager::Instance()->CurrentLanguage;
        const Slot slot = SlotOf(language);
        // One string serves as sprite name and as label text, whichever the object has.
        const std::string& value = slot == Main ? _valueMain : slot == Chinese ? _valueThird : _valueEng;
        // Adds to the shift from the list below: (5, 0) here and a third list entry of (0, -3)
        // move a label by (5, -3).
        if (slot == Other) Shift(_offsetPosition);
        if (const Ref<UISprite> sprite = Get<UISprite>()) sprite->SetSpriteName(value);
        if (const Ref<UILabel> label = Get<UILabel>()) {
            label->SetText(value);
            label->SetFontSize(GetFontSizeByLanguage(language));
            Shift(GetOffsetByLanguage(language));
            // An empty list leaves the label's own spacing alone, but a list too short for the
            // slot sets it to zero. Fractions are cut towards zero, so 2.7 becomes 2.
            if (!_listSpacing.empty()) label->SetSpacing(glm::trunc(GetSpacing(language)));
            if (const std::string font = GetFont(language); !font.empty()) label->SetFont(font);
        }
        // Comes last, so that it works with the sprite, text and font chosen above.
        if (const Ref<UIWidget> widget = Get<UIWidget>(); widget && _shouldMakePixelPerfect) widget->MakePixelPerfect();
    }

    int GetFontSizeByLanguage(Language language) const {
        const Ref<UILabel> label = Get<UILabel>();
        // Without an entry for the slot, the label keeps its present size.
        return Entry(_listFontSize, language, label ? label->FontSize() : 0);
    }
    Vec2 GetOffsetByLanguage(Language language) const { return Entry(_listOffsetPosittion, language, {}); }
    Vec2 GetSpacing(Language language) const { return Entry(_listSpacing, language, {}); }
    std::string GetFont(Language language) const { return Entry(_listFont, language, {}); }

    Slot SlotOf(Language language) const {
        // Tested first, so a Chinese main language takes the slot `Main`.
        if (language == _mainLanguage) return Main;
        // This asks the manager and not the parameter, so callers must pass the manager's current
        // language, as `Created` does.
        return MainManager::Instance()->IsChineseLanguage() ? Chinese : Other;
    }

    template <class T>
    T Entry(const std::vector<T>& list, Language language, T otherwise) const {
        const Slot slot = SlotOf(language);
        // With the sizes {30, 26}, `Main` gets 30, `Chinese` gets 26, and `Other`, at index 2,
        // gets `otherwise`.
        return slot < list.size() ? list[slot] : otherwise;
    }

    void Shift(Vec2 offset) const { Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(offset, 0)); }
};

REGISTER_COMPONENT(UIMultiLanguage)

}  // namespace
