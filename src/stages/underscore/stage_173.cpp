#include "stages/script.h"

namespace {

/// Two saws come down from the first tap, one over the villain and one over the friend, and the stage has one shot.
/// It goes to the winch that the villain hangs from, which lets him down a little, onto the spikes.
class Stage_173 final : public Singleton<Stage_173> {
    static constexpr float kSawDrop = 7;
    static constexpr float kSawSeconds = 5;
    static constexpr float kLower = 0.5f;
    static constexpr float kLowerSeconds = 0.1f;

public:
    Ref<SwitchObject> Block;
    Ref<SceneObject> Enemy;
    Ref<SceneObject> Left;
    Ref<SceneObject> Right;
    FIELDS(Block, Enemy, Left, Right)

    /// Stops both saws where they are.
    void StopSaw() {
        Tween().Kill(TransformOf(Left));
        Tween().Kill(TransformOf(Right));
    }

private:
    CALLS(StopSaw)

    void Enabled() override {
        SetShots(1);
        ListenWhileEnabled(Block->SwitchEvent, &Stage_173::Drop);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_173::StartGame);
    }

    void StartGame() {
        TapToStart::TapOnObj.Remove(this, &Stage_173::StartGame);
        for (const Ref<SceneObject> saw : {Left, Right}) {
            Tween().LocalMoveY(saw, saw->LocalPosition().y - kSawDrop, kSawSeconds).Linear();
        }
    }

    void Drop() { Tween().LocalMoveY(Enemy, Enemy->LocalPosition().y - kLower, kLowerSeconds).Linear(); }
};

/// The villain. Whatever killing thing reaches him stops both saws, and he dies of it if it is armed.
class Stage_173_Enemy final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || !IsAlive()) return;
        if (const Ref<Stage_173> stage = Stage_173::Instance()) stage->StopSaw();
        if (IsArmed(other)) GameClear(false);
    }
};

/// The friend, whom an armed killing thing kills.
class Stage_173_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (IsHurtObject(other) && IsAlive() && IsArmed(other)) GameOver(false);
    }
};

REGISTER_COMPONENT(Stage_173)
REGISTER_COMPONENT(Stage_173_Enemy)
REGISTER_COMPONENT(Stage_173_Player)

}  // namespace
