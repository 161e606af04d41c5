/*
 * Casts one ray a frame and raises the event that fits the result.
 */
#include "blocks/sensors/custom_raycast_handle.h"

#include "engine/physics/physics.h"

REGISTER_COMPONENT(CustomRaycastHandle)

void CustomRaycastHandle::Frame() {
    const auto hit = Physics::Raycast({Object()->Position(), Object()->Forward()}, _distance, _targetLayer);
    // An unlisted object in the way raises neither event, as it is not a miss.
    if (!hit) {
        onRaycastFailed(Object());
    } else if (std::ranges::count(_targetObjectList, hit->object) > 0) {
        onRaycastHit(*hit, Object());
    }
}
