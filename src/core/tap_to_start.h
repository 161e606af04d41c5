#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_listener.h"

/// The first tap of a stage. The overlay that takes it covers the screen, so that tap is never a shot.
class TapToStart final : public Component, public UIListener {
public:
    /// Raised once a stage, after which it has no listeners.
    static inline Event<> TapOnObj;

    void OnPress(bool pressed) override;
    /// Starts the play.
    void HideTapToStart();

    void Disabled() override;

private:
    CALLS(HideTapToStart)
};
