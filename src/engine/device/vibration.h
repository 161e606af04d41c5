#pragma once

#include "engine/base/log.h"

/// The device's vibration motor. A desktop has none, so a buzz only shows in the log.
class Vibration {
public:
    static void Buzz() { Log::Debug("Buzz"); }
};
