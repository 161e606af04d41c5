#include "stages/script.h"

namespace {

/// Three switches: the first only turns itself; the second drops the spinning spike, stops the platform where it is
/// and clears what lies under the spike; the third, while the spike still hangs, sends the platform on its way.
class Stage210 final : public Component {
    static constexpr int kShots = 2;

    List<Ref<SwitchObject>> switches;
    Ref<SceneObject> spike;
    Ref<SceneObject> door;
    Ref<SceneObject> platform;
    List<Ref<SceneObject>> lowerBrokenThings;
    FIELDS(switches, spike, platform, lowerBrokenThings)
    OPTIONAL_FIELDS(door)

    void FirstActive() override {
        ListenToSwitches(this, switches, &Stage210::OnSwicherTurn);
        SetShots(kShots);
    }

    // The switches are told apart by their place in the list.
    void OnSwicherTurn(bool, Ref<SceneObject> obj) {
        const int which = IndexOf(switches, obj);
        if (which == 0) {
            if (const auto turn = obj->Get<RotationTween>()) turn->PlayForward();
        }
        if (which == 1) ReleaseSpike();
        if (which == 2 && spike->Get<RigidBody>()->IsKinematic()) {
            if (const auto drive = platform->Get<PositionTween>()) drive->PlayForward();
            if (const auto turn = obj->GetInChildren<RotationTween>()) turn->PlayForward();
        }
    }

    void ReleaseSpike() {
        if (const auto drive = platform->Get<PositionTween>()) drive->SetEnabled(false);
        spike->Get<RigidBody>()->SetKinematic(false);
        SetAllActive(lowerBrokenThings, false);
        if (const auto spin = spike->GetInChildren<RotationTween>()) spin->SetEnabled(false);
    }
};

REGISTER_COMPONENT(Stage210)

}  // namespace
