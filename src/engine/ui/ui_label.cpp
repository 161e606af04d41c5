/*
 * Registers the text widget, whose members are defined inline in its header.
 */
#include "engine/ui/ui_label.h"

REGISTER_COMPONENT(UILabel)
