#pragma once

#include "blocks/switches/switch_object.h"
#include "stages/shared/tap_tutorial.h"

/// The first stage: points at the bar to shoot, from the press on the tutorial panel until it is shot.
class Stage1 final : public TapTutorial {
public:
    void TapToStart_TTS() { ShowTutorial(0.25f); }

private:
    void Enabled() override;
    void TapOnBar() { HideTutorial(); }

    Ref<SwitchObject> _switchObj;
    FIELDS(_switchObj)
};
