/*
 * Both calls read the saved setting each time, so a change of it takes effect at once.
 */
#include "interface/settings/custom_vibration.h"

#include "engine/base/log.h"
#include "engine/device/vibration.h"
#include "framework/saving/user_data.h"

void CustomVibration::Vibrate() {
    if (UserData::IsVibrate()) Vibration::Buzz();
}

void CustomVibration::Do(EVibrationType, bool) {
    if (!UserData::IsVibrate()) Log::Debug("NO VIBRATE !!!");
}
