#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/simulation.h"

/// Tells both sides of each touch, on the collider's object and on its body's, and raises `began` for each new one.
void ReportContacts(std::span<const Touch> touches, const Event<Ref<Collider>, Ref<Collider>>& began);
