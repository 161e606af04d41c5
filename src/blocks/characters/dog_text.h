#pragma once

#include "engine/scene/component.h"

/// A dog's barking label, which its bark clip shows and hides.
class DogText final : public Component {
public:
    /// A dog has barked for the second time.
    static inline Event<> OnClear;

    void ShowText();
    void HideText() { Hide(_barkingEff); }

private:
    Ref<SceneObject> _barkingEff;
    FIELDS(_barkingEff)
    CALLS(ShowText, HideText)

    int _count = 0;
};
