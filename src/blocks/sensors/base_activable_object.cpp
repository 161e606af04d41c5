/*
 * Subscribes Activate while enabled; as it is virtual, a derived override is what runs.
 */
#include "blocks/sensors/base_activable_object.h"

#include "core/tap_to_start.h"

REGISTER_COMPONENT(BaseActivableObject)

void BaseActivableObject::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &BaseActivableObject::Activate);
}
