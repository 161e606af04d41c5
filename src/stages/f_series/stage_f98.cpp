#include "stages/script.h"

namespace {

/// A cannon that fires a copy of its bullet along x, when told to or, if `Auto`, every few seconds from the first tap.
class Stage_F98_Canon final : public Component {
public:
    void Shoot() {
        const Ref<SceneObject> bullet = Copy(Bullet, {});
        bullet->SetPosition(Bullet->Position());
        bullet->SetRotation(Bullet->Rotation());
        Tween()
            .LocalMoveX(bullet, bullet->LocalPosition().x + static_cast<float>(Direction * kFlight), Speed * 0.1f)
            .Linear()
            .OnComplete([bullet] {
                if (bullet) bullet->SetActive(false);
            });
    }

private:
    static constexpr int kFlight = 20;
    static constexpr float kPeriod = 3;

    Ref<SceneObject> Bullet;
    float Speed = 5;
    bool Auto = true;
    int Direction = 1;
    FIELDS(Bullet, Speed, Auto, Direction)

    RoutineHandle _firing;

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F98_Canon::StartGame); }

    void Disabled() override { _firing.Stop(); }

    void StartGame() {
        if (Auto) _firing = Repeat(kPeriod, kPeriod, [this] { Shoot(); });
    }
};

/// Cannons fire along the floors by themselves. The first lever lifts the man to protect, and the platform under
/// him, out of the line of fire; the second only turns; the player's own cannon is for the villain.
class Stage_F98 final : public Component {
    static constexpr float kLift = 10;
    static constexpr float kLiftSeconds = 1.5f;
    static constexpr float kLossDelay = 2;
    static constexpr float kWinDelay = 2.1f;

    Ref<SwitchObject> FLevel1;
    Ref<SwitchObject> FLevel2;
    Ref<SwitchObject> Canon;
    Ref<Enermy> P1;
    Ref<Enermy> P2;
    Ref<SceneObject> Block1;
    Ref<SceneObject> Block2;
    List<Ref<SceneObject>> CanonList;
    FIELDS(FLevel1, FLevel2, Canon, P1, P2, Block1, CanonList)
    OPTIONAL_FIELDS(Block2)

    void Enabled() override {
        ListenWhileEnabled(Canon->SwitchEvent, &Stage_F98::Shoot);
        ListenWhileEnabled(FLevel1->SwitchEvent, &Stage_F98::MoveLeft);
        ListenWhileEnabled(FLevel2->SwitchEvent, &Stage_F98::MoveRight);
        ListenWhileEnabled(P1->OnDead, &Stage_F98::GameOver);
        ListenWhileEnabled(P2->OnDead, &Stage_F98::GameClear);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F98::StartGame);
    }

    void StartGame() { SetAllActive(CanonList, true); }

    void Shoot(bool, Ref<SceneObject> cannon) { cannon->Get<Stage_F98_Canon>()->Shoot(); }

    void MoveLeft() {
        PlayTweenOn(FLevel1);
        for (const Ref<SceneObject> rider : {P1->Object(), Block1}) {
            Tween().LocalMoveY(rider, rider->LocalPosition().y + kLift, kLiftSeconds).Linear();
        }
    }

    void MoveRight() { PlayTweenOn(FLevel2); }

    void GameOver() {
        Invoke(this, kLossDelay, [] { Lose(); });
    }

    void GameClear() {
        Invoke(this, kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage_F98_Canon)
REGISTER_COMPONENT(Stage_F98)

}  // namespace
