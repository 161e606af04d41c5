#include "blocks/props/conveyor.h"
#include "stages/script.h"

namespace {

/// Three belts each carry one load. A belt's switch starts it and pushes its load over the end, where the load tips
/// down a level and then falls freely. The charge, set off while its carrier stands at the right height, releases the
/// killer. The people's own components decide the outcome.
class Stage219 final : public Component {
    // A belt waits this long for each other belt that is still busy, so that loads do not leave together.
    static constexpr float kStagger = 0.25f;
    static constexpr float kTipSeconds = 0.35f;
    static constexpr float kFallSpeed = 10;
    static constexpr float kSettleSeconds = 1;
    static constexpr float kArmedLow = 0.2f;
    static constexpr float kArmedHigh = 1.2f;

    struct Lane {
        float slideEndX;
        float slideSeconds;
        float tipAngle;
        float dropY;
        float tipEndX;
    };
    static constexpr std::array<Lane, 3> kLanes{{
        {-0.75f, 0.75f, -90, 6.69f, -0.5f},
        {1.19f, 0.25f, 90, 8.28f, 0.89f},
        {-0.75f, 0.5f, -90, 10.75f, -0.5f},
    }};

    List<Ref<SwitchObject>> switches;
    List<Ref<Conveyor>, 3> conveyors;
    List<Ref<SceneObject>, 3> objects;
    Ref<SwitchObject> tnt;
    Ref<SceneObject> fakeHurtObject;
    FIELDS(switches, conveyors, objects, tnt, fakeHurtObject)

    Ref<SceneObject> _carrier;
    std::array<bool, 3> _started{};
    std::array<bool, 3> _finished{};

    void Enabled() override {
        ListenToSwitches(this, switches, &Stage219::OnSwitcherTurnOn);
        ListenWhileEnabled(tnt->SwitchEvent, &Stage219::OnTNTBomb);
        _carrier = tnt->Object()->Parent();
        if (const auto carrierSwitch = _carrier->Get<SwitchObject>()) {
            ListenWhileEnabled(carrierSwitch->SwitchEvent, &Stage219::OnTNTBomb);
        }
        for (const Ref<Conveyor> belt : conveyors) belt->Rotate(true, true);
    }

    void OnTNTBomb() {
        // Either of the two may go off after the other has already burst the carrier.
        if (!_carrier) return;
        const float height = _carrier->LocalPosition().y;
        if (height > kArmedLow && height < kArmedHigh) fakeHurtObject->Get<RigidBody>()->SetKinematic(false);
    }

    void OnSwitcherTurnOn(bool, Ref<SceneObject> obj) {
        const int found = IndexOf(switches, obj);
        // A switch that is not in the list counts as the last lane's.
        const int k = found < 0 || found > 2 ? 2 : found;
        _started[k] = true;
        float lead = 0;
        for (int other = 0; other < 3; ++other) {
            if (other != k && _started[other] && !_finished[other]) lead += kStagger;
        }
        // The middle belt runs the other way, and the other two only set their rollers spinning.
        conveyors[k]->Rotate(k == 1, false);
        PushOff(k, lead);
    }

    void PushOff(int k, float lead) {
        const Lane& lane = kLanes[k];
        const Ref<SceneObject> load = objects[k];
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(lead)
            .Append(Tween().LocalMoveX(load, lane.slideEndX, lane.slideSeconds).Eased(Ease::Linear))
            .Append(Tween().Rotate(load, {0, 0, lane.tipAngle}, kTipSeconds).Eased(Ease::Linear))
            .Join(Tween().LocalMoveY(load, lane.dropY, kTipSeconds).Eased(Ease::InQuad))
            .Join(Tween().LocalMoveX(load, lane.tipEndX, kTipSeconds).Eased(Ease::InQuad))
            .Call([load] {
                if (!load) return;
                const Ref<RigidBody> body = load->Add<RigidBody>();
                body->SetVelocity({0, -kFallSpeed, 0});
                body->SetFrozen(Freeze::Z | Freeze::Rotation);
            })
            .Interval(kSettleSeconds)
            .Call([this, k, load] {
                _finished[k] = true;
                // The lowest load comes to rest for good where it landed.
                if (k != 0 || !load) return;
                if (const auto body = load->Get<RigidBody>()) DestroyComponent(body);
            });
    }
};

REGISTER_COMPONENT(Stage219)

}  // namespace
