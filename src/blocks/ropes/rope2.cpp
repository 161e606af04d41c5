/*
 * Sets the flag while reading its old value, so a rope already marked by Tear does not burst.
 */
#include "blocks/ropes/rope2.h"

#include "blocks/actions.h"

REGISTER_COMPONENT(Rope2)

void Rope2::BreakThisRope() {
    if (!std::exchange(isBroken, true)) BurstOrExplode(Object());
}
