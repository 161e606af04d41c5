#pragma once

// What every stage script sees, compiled once for them all: the engine, and the building blocks that most stages use.
// It must stay light, with no physics library, YAML or graphics behind it. A block that only a few stages use is
// included by those stages themselves.

#include "blocks/actions.h"
#include "blocks/characters/enermy.h"
#include "blocks/hazards/blast.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "blocks/movement/object_movement.h"
#include "blocks/sensors/trigger_with_player.h"
#include "blocks/switches/switch_object.h"
#include "core/extension_component.h"
#include "core/extension_transform.h"
#include "core/game_manager.h"
#include "core/singleton.h"
#include "core/tap_to_start.h"
#include "engine/base/random.h"
#include "engine/fracture/fracture.h"
#include "engine/particles/particle_system.h"
#include "engine/rope/rope_line.h"
#include "engine/tween/preset_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_component.h"
#include "engine/visual/camera.h"
#include "interface/hints/hint_indicator.h"
