/*
 * Raises one more event after the base switch's own reaction.
 */
#include "blocks/switches/touchable_object.h"

REGISTER_COMPONENT(TouchableObject)

void TouchableObject::CheckSwitchStatus() {
    SwitchObject::CheckSwitchStatus();
    onTouchEvent();
}
