/*
 * Registers the panel, which adds only a clipping flag to a widget.
 */
#include "engine/ui/ui_panel.h"

REGISTER_COMPONENT(UIPanel)
