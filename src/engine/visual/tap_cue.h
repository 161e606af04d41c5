#pragma once

#include "engine/scene/component.h"

/// Marks its object, and all that is drawn under it, as something that a shot can set off. The renderer gives
/// whatever it marks an amber edge, so that a player can tell what to shoot by looking, whatever its colours.
class TapCue final : public Component {};
