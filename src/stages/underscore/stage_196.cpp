#include "stages/script.h"

namespace {

/// A lever drops the spike 3, and a switch lifts the block 4: whichever comes first, the other no longer moves. A
/// third switch opens a door.
class Stage_196 final : public Component {
    static constexpr float kDropBy = 3;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kLiftBy = 4;
    static constexpr float kLiftSeconds = 0.4f;

    Ref<SwitchObject> Top;
    Ref<SceneObject> Spike;
    Ref<SwitchObject> FLevel;
    /// The lever's own movement.
    Ref<TweenComponent> Level;
    Ref<SwitchObject> FDoor;
    Ref<TweenComponent> Door;
    Ref<SceneObject> Block;
    FIELDS(Top, Spike, FLevel, Level, FDoor, Door, Block)

    bool _canMove = true;

    void Enabled() override {
        ListenWhileEnabled(Top->SwitchEvent, &Stage_196::MoveUp);
        ListenWhileEnabled(FLevel->SwitchEvent, &Stage_196::Drop);
        ListenWhileEnabled(FDoor->SwitchEvent, &Stage_196::OpenDoor);
    }

    void Drop() {
        if (!_canMove) return;
        _canMove = false;
        Level->PlayForward();
        Tween().MoveY(Spike, Spike->Position().y - kDropBy, kDropSeconds).Linear();
    }

    void MoveUp() {
        if (!_canMove) return;
        _canMove = false;
        Tween().MoveY(Block, Block->Position().y + kLiftBy, kLiftSeconds).Linear();
    }

    void OpenDoor() { Door->PlayForward(); }
};

REGISTER_COMPONENT(Stage_196)

}  // namespace
