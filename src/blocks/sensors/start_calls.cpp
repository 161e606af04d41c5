#include "core/tap_to_start.h"
#include "engine/scene/bound_calls.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// Makes calls at the first tap, or some time after it, for what a stage's script knows nothing of.
class StartCalls final : public Component {
    BoundCalls _calls;
    /// Game seconds.
    float _delay = 0;
    /// The step that the hint moves on to.
    std::optional<int> _hintStep;
    FIELDS(_calls, _delay, _hintStep)

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, [this] { Start(MakeCalls()); });
    }

    Routine MakeCalls() {
        if (_delay > 0) co_await Seconds(_delay);
        if (_hintStep) HintIndicator::ShowAimByIndex(*_hintStep);
        _calls.Invoke();
    }
};

REGISTER_COMPONENT(StartCalls)

}  // namespace
