#include "stages/script.h"

namespace {

/// Either lever drops the press on top once and for all; the floor switch lifts what stands below, a unit a tap,
/// for as long as the press is still up.
class Stage_F113 final : public Component {
    static constexpr float kDropHeight = 9;
    static constexpr float kDropSeconds = 0.45f;
    static constexpr float kRiseHeight = 1;
    static constexpr float kRiseSeconds = 0.1f;

    Ref<SwitchObject> Level1;
    Ref<SwitchObject> Level2;
    Ref<SwitchObject> Floor;
    Ref<SceneObject> Bot;
    Ref<SceneObject> Top;
    FIELDS(Level1, Level2, Floor, Bot, Top)

    bool _drop = false;

    void Enabled() override {
        ListenWhileEnabled(Level1->SwitchEvent, &Stage_F113::MoveDown);
        ListenWhileEnabled(Level2->SwitchEvent, &Stage_F113::MoveDown);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F113::MoveUp);
    }

    void MoveDown(bool, Ref<SceneObject> lever) {
        PlayTweenOn(lever);
        if (std::exchange(_drop, true)) return;
        Tween().LocalMoveY(Top, Top->LocalPosition().y - kDropHeight, kDropSeconds).Linear();
    }

    void MoveUp() {
        if (_drop) return;
        Tween().LocalMoveY(Bot, Bot->LocalPosition().y + kRiseHeight, kRiseSeconds).Linear();
    }
};

REGISTER_COMPONENT(Stage_F113)

}  // namespace
