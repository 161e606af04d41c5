#include "stages/script.h"

namespace {

/// Two rifles, each fired by a tap, send their bullets along fixed lines at the targets; a girl must not be in the
/// way. The second target's death wins, 2 s on, unless the girl has died by then.
class Stage254 final : public Component {
    static constexpr float kKickPower = 0.1f;
    static constexpr float kKickSeconds = 0.1f;
    /// The muzzle piece slides out to here as the shot leaves.
    static constexpr float kMuzzleTo = -0.02f;
    static constexpr float kMuzzleSeconds = 0.15f;
    /// Rifle 0 fires twice: a slow shot to the middle of its line, then a fast one to its end.
    static constexpr float kMiddleOfLine = -4.2f;
    static constexpr float kEndOfLine = -6.85f;
    static constexpr float kSlowShotSeconds = 1.25f;
    static constexpr float kFastShotSeconds = 0.75f;
    static constexpr int kDeathsToWin = 2;
    static constexpr float kWinDelay = 2;

    List<Ref<SceneObject>, 2> rifles;
    /// 0 and 1: the muzzle pieces of rifles 0 and 1; 3 and 4 fly from rifle 0, 2 from rifle 1.
    List<Ref<SceneObject>, 5> bullets;
    List<Ref<SwitchObject>> switches;
    List<Ref<Enermy>> enermies;
    Ref<Enermy> girl;
    int deadCount = 0;
    bool isGirlDie = false;
    FIELDS(rifles, bullets, switches, enermies, girl, deadCount, isGirlDie)

    void Enabled() override {
        ListenToSwitches(this, switches, &Stage254::OnSwicherOn);
        for (const Ref<Enermy> enemy : enermies) {
            if (enemy) ListenWhileEnabled(enemy->OnDead, &Stage254::OnDead);
        }
        ListenWhileEnabled(girl->OnDead, &Stage254::OnGirlDead);
    }

    void OnSwicherOn(bool, Ref<SceneObject> obj) {
        const auto fires = [&](size_t rifle) {
            return rifle < switches.size() && switches[rifle] && switches[rifle]->Object() == obj;
        };
        if (fires(0)) FireFirst();
        if (fires(1)) FireSecond();
    }

    TweenSequence Kick(size_t rifle) {
        const Ref<SceneObject> gun = rifles[rifle];
        const Ref<SceneObject> muzzle = bullets[rifle];
        return Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalJump(gun, gun->LocalPosition(), kKickPower, 1, kKickSeconds))
            .Call([muzzle] { muzzle->SetActive(true); })
            .Append(Tween().LocalMoveX(muzzle, kMuzzleTo, kMuzzleSeconds).Linear());
    }

    void FireFirst() {
        Kick(0)
            .Append(Tween().LocalMoveX(bullets[3], kMiddleOfLine, kSlowShotSeconds).Linear())
            .Append(Tween().LocalMoveX(bullets[4], kEndOfLine, kFastShotSeconds).Linear());
    }

    void FireSecond() { Kick(1).Append(Tween().LocalMoveX(bullets[2], kEndOfLine, kFastShotSeconds).Linear()); }

    void OnDead() {
        if (++deadCount != kDeathsToWin) return;
        Tween()
            .DelayedCall(kWinDelay,
                         [this] {
                             if (!isGirlDie) Win();
                         })
            .Keyed(this);
    }

    void OnGirlDead() { isGirlDie = true; }
};

REGISTER_COMPONENT(Stage254)

}  // namespace
