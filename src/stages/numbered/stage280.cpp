#include "stages/shared/balloon_rope.h"

namespace {

/// One shot: from the first tap a balloon climbs away with a load on its rope. Popping the balloon or shooting the
/// rope lets the rope go, and the load falls where it is.
class Stage280 final : public BalloonRope {
    int deadCount = 0;
    FIELDS(deadCount)

    void Enabled() override {
        SetShots(1);
        BalloonRope::Enabled();
    }
};

REGISTER_COMPONENT(Stage280)

}  // namespace
