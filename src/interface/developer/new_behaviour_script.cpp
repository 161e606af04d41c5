#include "engine/scene/component.h"

namespace {

/// Does nothing: the blank from which a new component starts.
class NewBehaviourScript final : public Component {};

REGISTER_COMPONENT(NewBehaviourScript)

}  // namespace
