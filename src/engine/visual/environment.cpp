/*
 * Finds the environment in force and can turn its air to night.
 */
#include "engine/visual/environment.h"

#include "engine/scene/scenes.h"

// Null where none is enabled.
Ref<Environment> Environment::Current() {
    Ref<Environment> current;
    for (const Ref<Environment> environment : Scenes::FindAll<Environment>()) {
        if (environment->IsEnabled()) current = environment;
    }
    return current;
}

void Environment::Darken() {
    _air.sky = {0.02f, 0.03f, 0.08f};
    _air.horizon = {0.06f, 0.08f, 0.16f};
    // Takes the new horizon, or washed scenery would stay bright.
    _air.washColor = _air.horizon;
    _air.skyLight = {0.27f, 0.30f, 0.42f};
    _air.groundLight = {0.17f, 0.18f, 0.26f};
}

REGISTER_COMPONENT(Environment)
