#pragma once

#include "engine/scene/component.h"

/// A dog's barking label, which its bark clip shows and hides.
class DogText final : public Component {
public:
    /// A dog has barked for the second time.
    static inline Event<> OnClear;

    void ShowText();
    void HideText();

private:
    /// A bark that is cut off never reaches its `HideText`.
    void LateFrame() override;

    Ref<SceneObject> _barkingEff;
    FIELDS(_barkingEff)
    CALLS(ShowText, HideText)

    int _count = 0;
    /// What the dog's animator was playing when the label was shown; empty while it is hidden.
    std::string _barkState;
};
