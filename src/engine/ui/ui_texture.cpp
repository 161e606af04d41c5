/*
 * Registers the widget that shows a camera's texture.
 */
#include "engine/ui/ui_texture.h"

REGISTER_COMPONENT(UITexture)
