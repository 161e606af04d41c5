#include "stages/script.h"

namespace {

/// The girl held by pins: with the top pin in she stays up; with it out she drops, to safety if the bottom pin was
/// pulled first, and to her death if not.
class Stage320 final : public Component {
    static constexpr size_t kTopPin = 3;
    static constexpr size_t kBottomPin = 4;
    static constexpr float kSafeHeight = 4.04f;
    static constexpr float kFatalHeight = -1.46f;
    static constexpr float kHeldHeight = 5.8f;
    static constexpr float kDropSeconds = 0.45f;
    static constexpr float kHoldSeconds = 0.25f;

    Ref<Enermy> girl;
    /// Entry 3 is the top pin and entry 4 the bottom one.
    List<Ref<SwitchObject>> switchObjects;
    bool _isGirlMoved = false;
    bool _isPinTopMoved = false;
    bool _isPinBotMoved = false;
    FIELDS(girl, switchObjects, _isGirlMoved, _isPinTopMoved, _isPinBotMoved)

    bool _hasFallen = false;

    void Enabled() override { ListenToSwitches(this, switchObjects, &Stage320::OnSwitchTurn); }

    bool Is(size_t item, Ref<SceneObject> obj) const {
        return item < switchObjects.size() && switchObjects[item] && switchObjects[item]->Object() == obj;
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        if (Is(kTopPin, obj)) {
            _isPinTopMoved = true;
        } else if (Is(kBottomPin, obj)) {
            _isPinBotMoved = true;
        }
        // Once she has dropped to her death she is reported dead once, and nothing moves her again.
        if (_hasFallen) return;
        if (_isPinTopMoved && _isPinBotMoved) {
            MoveGirl(kSafeHeight, kDropSeconds);
        } else if (_isPinTopMoved) {
            _hasFallen = true;
            girl->ManualCallDead();
            MoveGirl(kFatalHeight, kDropSeconds);
        } else {
            MoveGirl(kHeldHeight, kHoldSeconds);
        }
        _isGirlMoved = true;
    }

    void MoveGirl(float y, float seconds) {
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(girl->Object(), y, seconds).Linear());
    }
};

/// On the girl: a pin that touches her wakes her up.
class GirlStage320 final : public Component {
    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->Name().find("Pin") != std::string::npos) AnimatorOf(Object())->SetEnabled(true);
    }
};

REGISTER_COMPONENT(Stage320)
REGISTER_COMPONENT(GirlStage320)

}  // namespace
