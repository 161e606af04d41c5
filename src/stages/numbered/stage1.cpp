/*
 * Prepares the tutorial when enabled; the bar's switch event then hides it.
 */
#include "stages/numbered/stage1.h"

REGISTER_COMPONENT(Stage1)

void Stage1::Enabled() {
    PrepareTutorial();
    ListenWhileEnabled(_switchObj->SwitchEvent, &Stage1::TapOnBar);
}
