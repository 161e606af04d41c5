#include "stages/shared/seesaw_toss.h"

namespace {

/// A barrel cut from its rope lands on a seesaw and tosses a crate of TNT up to the villain, if the crate has been put
/// on the other end first.
class Stage_94 final : public SeesawToss<Stage_94> {
public:
    /// The crate has touched the seesaw.
    bool CanTossTnt = false;

    void Toss() {
        if (CanTossTnt) Launch(TntBody, Force);
    }

private:
    void CutRope() override {
        SeesawToss::CutRope();
        if (CanTossTnt) ShowHintAfter(this, 1.5f, 4);
    }
};

class Stage_94_Barrel final : public TossingBarrel<Stage_94> {};

class Stage_94_Tnt final : public FirstHit {
public:
    Stage_94_Tnt() : FirstHit("Balance") {}

private:
    void Hit(Ref<SceneObject>) override { Stage_94::Instance()->CanTossTnt = true; }
};

REGISTER_COMPONENT(Stage_94)
REGISTER_COMPONENT(Stage_94_Barrel)
REGISTER_COMPONENT(Stage_94_Tnt)

}  // namespace
