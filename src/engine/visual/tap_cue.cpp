/*
 * Only registers the component, which carries no data or behaviour itself.
 */
#include "engine/visual/tap_cue.h"

#include "engine/assets/template.h"

REGISTER_COMPONENT(TapCue)
