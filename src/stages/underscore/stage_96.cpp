#include "stages/script.h"

namespace {

/// The villain. A killing object brings him down a moment later, if it is armed, and stops the saws in any case.
class Stage_96_Enemy final : public Enermy {
    static constexpr float kDelay = 0.1f;

    void TriggerEnter(Ref<Collider> other) override;
};

/// The friend. A killing object stops the saws at once, and brings him down if it is armed.
class Stage_96_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override;
};

/// Two saws sink from the first tap over the villain and the friend. Two buttons carry them, and each press raises one
/// by a unit and lowers the other. Whoever a saw meets first stops both.
class Stage_96 final : public Singleton<Stage_96> {
public:
    /// Ends the sinking of both saws, and lets their spin run out.
    void StopSaw() {
        for (const Ref<SceneObject> saw : {Left, Right}) {
            Tween().Kill(TransformOf(saw));
            if (const auto spin = saw->GetInChildren<RotationTween>()) spin->SetStyle(TweenComponent::PlayStyle::Once);
        }
    }

private:
    static constexpr float kSink = 8;
    static constexpr float kSinkSeconds = 8;
    static constexpr float kStep = 1;
    static constexpr float kStepSeconds = 0.1f;

    /// Each spins by a looping rotation tween below it.
    Ref<SceneObject> Left;
    Ref<SceneObject> Right;
    Ref<Stage_96_Player> P;
    Ref<Stage_96_Enemy> E;
    Ref<SwitchObject> Sl;
    Ref<SwitchObject> Sr;
    FIELDS(Left, Right, P, E, Sl, Sr)

    int CurrentShootIndex = 0;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_96::StartGame);
        ListenWhileEnabled(Sl->SwitchEvent, &Stage_96::MoveLeft);
        ListenWhileEnabled(Sr->SwitchEvent, &Stage_96::MoveRight);
    }

    void StartGame() {
        for (const Ref<SceneObject> saw : {Left, Right}) {
            Tween().LocalMoveY(saw, saw->LocalPosition().y - kSink, kSinkSeconds).Linear();
        }
    }

    void MoveLeft(bool, Ref<SceneObject> button) {
        Raise(button, kStep);
        Raise(Sr, -kStep);
    }

    void MoveRight() {
        Raise(Sl, -kStep);
        Raise(Sr, kStep);
        if (CurrentShootIndex++ == 0) HintIndicator::ShowAimByIndex(2);
    }

    void Raise(Ref<SceneObject> button, float by) {
        Tween().LocalMoveY(button, button->LocalPosition().y + by, kStepSeconds);
    }
};

void Stage_96_Enemy::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other)) return;
    if (IsArmed(other)) Tween().DelayedCall(kDelay, [this] { GameClear(false); });
    Tween().DelayedCall(kDelay, [] { Stage_96::Instance()->StopSaw(); });
}

void Stage_96_Player::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other)) return;
    if (IsArmed(other)) GameOver(false);
    Stage_96::Instance()->StopSaw();
}

REGISTER_COMPONENT(Stage_96)
REGISTER_COMPONENT(Stage_96_Enemy)
REGISTER_COMPONENT(Stage_96_Player)

}  // namespace
