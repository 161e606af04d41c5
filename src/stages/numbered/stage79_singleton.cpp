/*
 * Registers the component, which adds no members to its singleton base.
 */
#include "stages/numbered/stage79_singleton.h"

REGISTER_COMPONENT(Stage79Singleton)
