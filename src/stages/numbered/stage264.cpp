#include "stages/script.h"

namespace {

/// The floor switch lifts the charge into a carrier, which takes it across to a fixed place and drops it there. The
/// rope's tappable piece does nothing through the script; the charge and the characters decide the stage.
class Stage264 final : public Component {
    static constexpr float kLiftTo = 7.19f;
    static constexpr Vec3 kTilt{0, 0, -16};
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.2f;
    /// Where the carrier stops, in its parent's space.
    static constexpr Vec3 kDropPlace{3.07f, 3.75f, 4.54f};
    static constexpr float kRideSeconds = 2;

    Ref<SwitchObject> floor;
    Ref<SceneObject> tnt;
    Ref<SceneObject> box;
    /// What the rope does when its piece is shot is its own affair.
    Ref<SwitchObject> _ropeSwitch;
    Ref<RopeLine> _rope;
    LayerMask RopeMask;
    FIELDS(floor, tnt, box, _ropeSwitch, _rope, RopeMask)

    void Enabled() override { ListenWhileEnabled(floor->SwitchEvent, &Stage264::OnSwitchTurn); }

    void OnSwitchTurn() {
        // A charge shot before or during the ride has burst, and there is nothing left to carry.
        if (!tnt) return;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveY(tnt, kLiftTo, kLiftSeconds).Linear())
            .Join(Tween().LocalRotate(tnt, kTilt, kLiftSeconds).Linear())
            .Call([this] {
                if (tnt) tnt->SetParent(box);
            })
            .Interval(kSettleSeconds)
            .Append(Tween().LocalMove(box, kDropPlace, kRideSeconds).Linear())
            .Interval(kSettleSeconds)
            .Call([this] {
                if (!tnt) return;
                tnt->SetParent(Object());
                Drop(tnt);
            });
    }
};

REGISTER_COMPONENT(Stage264)

}  // namespace
