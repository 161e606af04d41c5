#include "stages/script.h"

namespace {

/// A charge hangs from a rope, out of reach of the villain. The rope and the charge do the whole job on their own:
/// the script only hears the rope being shot.
class Stage239 final : public Component {
    Ref<SwitchObject> switchRope;
    Ref<RopeLine> rope;
    Ref<SceneObject> tnt;
    FIELDS(switchRope, rope, tnt)
};

REGISTER_COMPONENT(Stage239)

}  // namespace
