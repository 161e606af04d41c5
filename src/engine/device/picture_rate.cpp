/*
 * Keeps the last reported picture time for the run and answers its inverse.
 */
#include "engine/device/picture_rate.h"

#include "engine/system.h"
#include "engine/time/time.h"

namespace {

struct LastPicture {
    float seconds = Time::kFrame;
};

}  // namespace

float PictureRate::Current() {
    return 1 / PerRun<LastPicture>().seconds;
}

void PictureRate::Report(float seconds) {
    // Zero would make Current divide by zero.
    if (seconds > 0) PerRun<LastPicture>().seconds = seconds;
}
