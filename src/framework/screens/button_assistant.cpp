#include "framework/screens/button_assistant.h"

#include "engine/ui/ui_touch_area.h"

namespace {

/// A touch area that draws nothing.
class ButtonCollider final : public UITouchArea {};

REGISTER_COMPONENT(ButtonAssistant)
REGISTER_COMPONENT(ButtonCollider)

}  // namespace
