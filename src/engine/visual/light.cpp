/*
 * Registers the light component; its accessors are in the header.
 */
#include "engine/visual/light.h"

REGISTER_COMPONENT(Light)
