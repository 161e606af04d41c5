#include "stages/script.h"

namespace {

/// A heavy spike runs down its rails when its clamp at the top is shot, and a lever lifts a block by 3.
class Stage_151 final : public Component {
    static constexpr float kRaise = 3;
    static constexpr float kRaiseSeconds = 0.5f;

    Ref<SwitchObject> Top;
    Ref<RigidBody> Spike;
    float Force = 1500;
    Ref<SwitchObject> FLevel;
    Ref<TweenComponent> Level;
    Ref<SceneObject> Block;
    FIELDS(Top, Spike, Force, FLevel, Level, Block)

    void Enabled() override {
        ListenWhileEnabled(Top->SwitchEvent, &Stage_151::Drop);
        ListenWhileEnabled(FLevel->SwitchEvent, &Stage_151::MoveUp);
    }

    // It keeps to its line, whatever it meets on the way.
    void Drop() {
        Spike->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
        Spike->AddForce({0, -Force, 0});
    }

    void MoveUp() {
        Level->PlayForward();
        Tween().MoveY(Block, Block->Position().y + kRaise, kRaiseSeconds).Linear();
    }
};

REGISTER_COMPONENT(Stage_151)

}  // namespace
