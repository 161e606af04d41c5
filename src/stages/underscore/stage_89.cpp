#include "stages/shared/caged_bear.h"
#include "stages/shared/stage_89_characters.h"
#include "stages/shared/two_cage_haul.h"

namespace {

/// The bear and the keeper each stand in a cage that hangs from a handle. The lever hauls up every cage whose rope is
/// still whole, and the bear goes for whoever it can reach: the keeper if his cage went up, the villain if only the
/// keeper's stayed down.
class Stage_89 final : public TwoCageHaul<CagedBear> {
    Ref<Stage_89_Player> E1;
    Ref<Stage_89_Enemy> E2;
    FIELDS(E1, E2)

    void Switch() override {
        TakeRopesAway();
        HaulCages();
        if (DropCage1) return;
        Start(DropCage2 ? AttackTarget(E2) : AttackPerson(E1));
    }

    /// Until then it is kinematic.
    void Release(Ref<RigidBody> cage) override { cage->SetKinematic(false); }
};

REGISTER_COMPONENT(Stage_89)

}  // namespace
