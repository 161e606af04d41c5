/*
 * Registers the two components that pass an advertisement's outcome on as an event.
 */
#include "framework/native/ad_listeners.h"

REGISTER_COMPONENT(RewardVideoListener)
REGISTER_COMPONENT(InterstitialListener)
