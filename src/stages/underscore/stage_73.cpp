/*
 * A tap starts two endless patrols, one for each villain, in which the end of a walk or pause
 * starts the next step. A villain who is hit marks himself dead, has the stage kill the running
 * moves, and then adds to the count that the stage keeps. The villain who brings it to two
 * schedules the win.
 */
#include "stages/script.h"

namespace {

/// Two villains pace, one on each floor, and the player has a single bullet. The first death stops the walks, so the
/// survivor stays wherever he was.
class Stage_73 final : public Singleton<Stage_73> {
public:
    int TargetCount() const { return _targetCount; }
    void SetTargetCount(int count) { _targetCount = count; }

    /// Each dying villain calls this once.
    void StopSequence() {
        // Moves made by Walk are keyed to this stage, but Bot's opening move is not, so killing by
        // the stage alone would not cover it.
        Tween().Kill(this);
        Tween().Kill(Bot);
        Tween().Kill(Top);
        Tween().Kill(TransformOf(Bot));
        Tween().Kill(TransformOf(Top));
        (Bot->IsDead() ? Top : Bot)->IdleAnimation();
    }

private:
    static constexpr float kPauseMin = 0.5f;
    static constexpr float kPauseMax = 1.5f;

    int _targetCount = 0;
    Ref<Enermy> Top;
    Ref<Enermy> Bot;
    Ref<SwitchObject> Gun;
    Ref<SceneObject> Buller;
    Ref<SceneObject> Aim;
    FIELDS(Top, Bot, Gun, Buller, Aim)

    void Enabled() override {
        SetShots(1);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_73::Shoot);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_73::StartGame);
    }

    void StartGame() {
        // A second tap must not start a second set of walks.
        TapToStart::TapOnObj.Remove(this, &Stage_73::StartGame);
        Bot->WalkSAnimation();
        Bot->Object()->SetLocalAngles({0, 90, 0});
        Tween().LocalMoveX(Bot, 6, 2).Linear().OnComplete([this] { MoveRightBot(); });
        // The delay equals Bot's opening walk, so Top sets off about when Bot first turns back.
        After(2, [this] {
            Top->WalkSAnimation();
            MoveRightTop();
        });
    }

    void MoveRightTop() {
        if (Top->IsDead()) return;
        Top->Object()->SetLocalAngles({0, 90, 0});
        Walk(Top, 6.5f, 2, [this] {
            if (Top->IsDead()) return;
            Top->Object()->SetLocalAngles({0, -90, 0});
            Walk(Top, 3, 2, [this] {
                if (Top->IsDead()) return;
                Top->Object()->SetLocalAngles({0, 180, 0});
                Top->IdleAnimation();
                Pause([this] {
                    // He may have died during the pause; without this check he would turn and walk
                    // again when it ends.
                    if (Top->IsDead()) return;
                    Top->WalkSAnimation();
                    Top->Object()->SetLocalAngles({0, 90, 0});
                    MoveRightTop();
                });
            });
        });
    }

    // Despite the name, the round first goes left from 6 to -1 and then back. Both legs cover 7
    // units in 4 s, or 1.75 a second, the pace Top keeps between 6.5 and 3.
    void MoveRightBot() {
        if (Bot->IsDead()) return;
        Bot->Object()->SetLocalAngles({0, -90, 0});
        Walk(Bot, -1, 4, [this] {
            if (Bot->IsDead()) return;
            Bot->IdleAnimation();
            Bot->Object()->SetLocalAngles({0, 180, 0});
            Pause([this] {
                if (Bot->IsDead()) return;
                Bot->WalkSAnimation();
                Bot->Object()->SetLocalAngles({0, 90, 0});
                Walk(Bot, 6, 4, [this] { MoveRightBot(); });
            });
        });
    }

    void Walk(Ref<Enermy> walker, float x, float seconds, std::function<void()> then) {
        Tween().LocalMoveX(walker, x, seconds).Linear().Keyed(this).OnComplete(std::move(then));
    }

    /// A pause has no key, so that a death does not cancel it.
    void Pause(std::function<void()> then) { After(Random::Range(kPauseMin, kPauseMax), std::move(then)); }

    void Shoot() {
        Hide(Gun);
        Hide(Aim);
        Show(Buller);
    }
};

/// One of the two villains: the second death wins.
class Stage_73_Enemy final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (IsDead() || !IsHurtObject(other->Object())) return;
        // Set before StopSequence, which reads it to pick the survivor to put in his idle pose. It
        // also keeps further contacts from counting him twice.
        SetIsDead(true);
        Tween().Kill(TransformOf(Object()));
        const Ref<Stage_73> stage = Stage_73::Instance();
        stage->StopSequence();
        stage->SetTargetCount(stage->TargetCount() + 1);
        // Scheduled after StopSequence, so its kills cannot catch the pending win. The first death
        // leaves the count at 1 and does not win.
        if (stage->TargetCount() > 1) WinAfter(this, kEndDelay);
        GoLimp();
        SpillBloodAtHip(Object());
    }
};

REGISTER_COMPONENT(Stage_73)
REGISTER_COMPONENT(Stage_73_Enemy)

}  // namespace
