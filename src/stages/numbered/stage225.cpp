#include "stages/script.h"

namespace {

/// Two platforms hang from one rope over a pulley. The trapdoor drops the heavy man onto the left one, which sinks
/// and lifts the right one, with a villain on it, into the spikes. The other villain stands on two floors, one over
/// the other, and falls as far as the floors that are gone let him.
class Stage225 final : public Component {
    static constexpr float kOnLeftPlatform = 9.22f;
    static constexpr float kDropSeconds = 0.125f;
    static constexpr float kLeftDown = 2.74f;
    static constexpr float kRightUp = 9.1f;
    static constexpr float kLeftRopeDown = 1.13f;
    static constexpr float kRightRopeUp = 0.5f;
    static constexpr float kSwingSeconds = 2.5f;
    static constexpr float kOnLowerFloor = 8.14f;
    static constexpr float kGround = 0;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kLowerFallSeconds = 0.4f;
    static constexpr int kTargets = 2;
    static constexpr float kWinDelay = 1.5f;

    /// The trapdoor, then the upper and the lower floor.
    List<Ref<SwitchObject>, 3> switches;
    /// The heavy man, the villain on the floors and the villain on the right platform.
    List<Ref<Enermy>, 3> enermies;
    Ref<SceneObject> leftPlatform;
    Ref<SceneObject> rightPlatform;
    Ref<SceneObject> leftRope;
    Ref<SceneObject> rightRope;
    int _deadCount = 0;
    FIELDS(switches, enermies, leftPlatform, rightPlatform, leftRope, rightRope, _deadCount)

    void Enabled() override {
        ListenToSwitches(this, switches, &Stage225::OnSwitchTurn);
        enermies[2]->Object()->SetParent(rightPlatform);
        ListenWhileEnabled(enermies[2]->OnDead, &Stage225::OnEnermyDead);
        ListenWhileEnabled(enermies[1]->OnDead, &Stage225::OnEnermyDead);
    }

    /// A floor that has been shot away is gone from the scene.
    bool Exists(int index) const { return switches[index] && switches[index]->Object(); }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        const Ref<SceneObject> heavy = enermies[0]->Object();
        const Ref<SceneObject> standing = enermies[1]->Object();
        if (Exists(0) && obj == switches[0]->Object()) {
            Tween()
                .Sequence()
                .Keyed(this)
                .Append(Tween().LocalMoveY(heavy, kOnLeftPlatform, kDropSeconds).Linear())
                .Call([this, heavy] { heavy->SetParent(leftPlatform); })
                .Append(Tween().LocalMoveY(leftPlatform, kLeftDown, kSwingSeconds).Linear())
                .Join(Tween().ScaleY(leftRope, kLeftRopeDown, kSwingSeconds).Linear())
                .Join(Tween().LocalMoveY(rightPlatform, kRightUp, kSwingSeconds).Linear())
                .Join(Tween().ScaleY(rightRope, kRightRopeUp, kSwingSeconds).Linear());
        } else if (Exists(1) && obj == switches[1]->Object()) {
            if (Exists(2)) {
                Tween().Sequence().Keyed(this).Append(
                    Tween().LocalMoveY(standing, kOnLowerFloor, kDropSeconds).Linear());
            } else {
                Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(standing, kGround, kFallSeconds).Linear());
            }
        } else if (Exists(2) && obj == switches[2]->Object() && !Exists(1)) {
            Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(standing, kGround, kLowerFallSeconds).Linear());
        }
    }

    void OnEnermyDead() {
        if (++_deadCount == kTargets) Invoke(this, kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage225)

}  // namespace
