#include "stages/script.h"

namespace {

/// Two villains and two fires. The first fire drives the one below up the back stairs to the upper room, where the
/// second fire's smoke catches him; the grate in the upper floor lets out a dense smoke that, with the second fire
/// burning, catches the other one too. Broken under a burning fire, the grate puts it out.
class Stage_198 final : public Component {
    /// Seconds a unit of his run.
    static constexpr float kPace = 0.35f;
    static constexpr float kBeforeFleeing = 5;
    static constexpr float kToDoor = 3.5f;
    static constexpr float kThroughDoor = 3;
    static constexpr float kAlongLanding = 4.5f;
    static constexpr float kUpstairsY = 7.5f;
    static constexpr float kDoorOpenDelay = 0.25f;
    static constexpr float kInDoorway = 0.75f;
    static constexpr float kUpperDoorDelay = 1.5f;
    static constexpr float kOnStairs = 1;
    static constexpr float kAtUpperDoor = 0.5f;
    static constexpr float kSmokeKills = 5;
    static constexpr float kBothSmokeKillsLater = 6;
    static constexpr float kWinAfterBoth = 8;
    static constexpr float kWinDelay = 2;
    static constexpr float kHintDelay = 0.5f;
    static constexpr int kHintAfterGrate = 3;

    Ref<SwitchObject> Bonfire1, Bonfire2;
    Ref<SceneObject> Fire1, Fire2;
    /// Out of the broken grate.
    Ref<ParticleSystem> Smoke3;
    /// Of the second fire, put out.
    Ref<ParticleSystem> Smoke4;
    Ref<Enermy> E1, E2;
    Ref<TweenComponent> Door, Door2;
    Ref<SwitchObject> Floor;
    FIELDS(Bonfire1, Bonfire2, Fire1, Fire2, Smoke3, Smoke4, E1, E2, Door, Door2, Floor)

    bool _f2 = false;
    bool _c1 = false;
    bool _c2 = false;
    int _count = 0;

    void Enabled() override {
        ListenWhileEnabled(Bonfire1->SwitchEvent, &Stage_198::FireUp1);
        ListenWhileEnabled(Bonfire2->SwitchEvent, &Stage_198::FireUp2);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_198::Break);
    }

    void FireUp1() {
        Show(Fire1);
        Start(Flee());
    }

    /// Runs `by` along one local axis, at his pace, and waits till he is there.
    Routine RunBy(bool alongX, float by) {
        const Vec3 at = E1->Object()->LocalPosition();
        const float seconds = std::abs(by) * kPace;
        if (alongX) {
            Tween().LocalMoveX(E1, at.x + by, seconds).Linear();
        } else {
            Tween().LocalMoveZ(E1, at.z + by, seconds).Linear();
        }
        co_await Seconds(seconds);
    }

    Routine Flee() {
        co_await Seconds(kBeforeFleeing);
        Face(E1, 90);
        E1->RunAnimation();
        co_await RunBy(true, kToDoor);

        Face(E1, 0);
        E1->IdleAnimation();
        Door->SetDelay(kDoorOpenDelay);
        Door->PlayForward();
        co_await Seconds(kInDoorway);

        E1->RunAnimation();
        co_await RunBy(false, kThroughDoor);

        Door->SetDelay(0);
        Door->PlayBack();
        E1->IdleAnimation();
        Door2->SetDelay(kUpperDoorDelay);
        Door2->PlayForward();
        co_await Seconds(kOnStairs);

        // Up the back stairs, out of sight.
        const Vec3 at = E1->Object()->LocalPosition();
        E1->Object()->SetLocalPosition({at.x, kUpstairsY, at.z});
        Face(E1, 180);
        co_await Seconds(kAtUpperDoor);

        E1->RunAnimation();
        co_await RunBy(false, -kThroughDoor);
        Face(E1, -90);
        co_await RunBy(true, -kAlongLanding);

        Face(E1, 180);
        E1->IdleAnimation();
        Door2->SetDelay(0);
        Door2->PlayBack();
        _c1 = true;
        if (!_f2) co_return;
        co_await Seconds(1);
        Kill(E1);
        if (_count > 1) Invoke(this, kWinDelay, [] { Win(); });
    }

    void FireUp2() {
        _f2 = true;
        Show(Fire2);
        if (_c1 && _c2) {
            Tween().DelayedCall(kSmokeKills, [this] { Kill(E2); });
            Tween().DelayedCall(kBothSmokeKillsLater, [this] { Kill(E1); });
            Invoke(this, kWinAfterBoth, [] { Win(); });
        } else if (_c1 || _c2) {
            const Ref<Enermy> victim = _c1 ? E1 : E2;
            Tween().DelayedCall(kSmokeKills, [this, victim] {
                Kill(victim);
                if (_count > 1) Invoke(this, kWinDelay, [] { Win(); });
            });
        }
    }

    void Break() {
        ShowHintAfter(this, kHintDelay, kHintAfterGrate);
        Bonfire2->Object()->SetAngles({});
        Fire2->SetAngles({});
        if (_f2) {
            _f2 = false;
            Hide(Fire2);
            Show(Smoke4);
            return;
        }
        _c2 = true;
        Show(Smoke3);
        Smoke3->SetSize({1, 4});
        Smoke3->SetGravity(0.004f);
        Smoke3->SetLifetime(30);
        Smoke3->SetRate(45);
        Smoke3->SetHitRadiusScale(0.2f);
    }

    void Kill(Ref<Enermy> target) {
        ++_count;
        target->GameClear(false);
    }
};

REGISTER_COMPONENT(Stage_198)

}  // namespace
