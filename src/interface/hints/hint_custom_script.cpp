#include "interface/hints/hint_indicator.h"

namespace {

/// Lets a call that is bound in a template hide the markers of one step.
class HintCustomScript final : public Component {
    int _hideAimIx = 0;
    FIELDS(_hideAimIx)

    void HideAim() { HintIndicator::HideAimByIndex(_hideAimIx); }
    CALLS(HideAim)
};

REGISTER_COMPONENT(HintCustomScript)

}  // namespace
