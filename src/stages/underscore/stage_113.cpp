#include "stages/shared/seesaw_toss.h"

namespace {

/// A barrel cut from its rope lands on a seesaw and lobs a crate of TNT past the villain, to be shot in flight.
class Stage_113 final : public SeesawToss<Stage_113> {
public:
    void Toss() {
        if (!TntBody) return;
        Launch(TntBody, Force);
        ShowHintAfter(this, 1.8f, 2);
    }

private:
    void Explotion(bool isOn, Ref<SceneObject> crate) override {
        SeesawToss::Explotion(isOn, crate);
        TntBody = nullptr;
    }
};

class Stage_113_Barrel final : public TossingBarrel<Stage_113> {};

REGISTER_COMPONENT(Stage_113)
REGISTER_COMPONENT(Stage_113_Barrel)

}  // namespace
