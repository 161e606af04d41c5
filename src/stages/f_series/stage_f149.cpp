#include "stages/script.h"

namespace {

/// A laser turns a quarter turn at each pull of one lever, and fires when it is shot. One way its beam cuts the rope
/// that a villain hangs from; another way it hits the person to protect. A second lever slides a spike along the
/// floor, which stops as soon as it has killed someone.
class Stage_F149 final : public Component {
    Ref<SwitchObject> L1;
    Ref<SwitchObject> L2;
    Ref<SceneObject> Spike;
    Ref<RopeLine> Rope;
    /// One beam for each way that the laser can point.
    List<Ref<SceneObject>, 4> Beam;
    Ref<SwitchObject> Laser;
    /// Hangs from the rope.
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    /// The person to protect.
    Ref<Enermy> E3;
    /// Which way the laser points, 0 to 3.
    int idx = 0;
    FIELDS(L1, L2, Spike, Rope, Beam, Laser, E1, E2, E3, idx)

    static constexpr int kRopeTearElement = 5;
    static constexpr float kBeamDelay = 0.1f;

    /// The laser's world z angle before its first turn.
    float _startAngle = 0;
    int _turns = 0;

    void FirstActive() override { _startAngle = Laser->Object()->Angles().z; }

    void Enabled() override {
        ListenWhileEnabled(E1->OnDead, &Stage_F149::Dead);
        ListenWhileEnabled(E2->OnDead, &Stage_F149::Dead2);
        ListenWhileEnabled(Laser->SwitchEvent, &Stage_F149::Shoot);
        ListenWhileEnabled(L1->SwitchEvent, &Stage_F149::Rotate);
        ListenWhileEnabled(L2->SwitchEvent, &Stage_F149::Slide);
    }

    void Rotate() {
        idx = (idx + 1) % 4;
        // A line that this stage has always logged; it stays.
        Log::Debug("{}", idx);
        // Each turn aims at a whole quarter from where the laser began, and not from wherever it has got to: a pull
        // during the last turn would otherwise leave it askew of the way that `idx` says it fires.
        ++_turns;
        const Ref<SceneObject> laser = Laser->Object();
        Tween().Rotate(laser, {0, 0, _startAngle - 90.0f * static_cast<float>(_turns)}, 0.25f).Linear();
        SetAllActive(Beam, false);
    }

    void Shoot() {
        if (const Ref<SceneObject> beam = Beam[static_cast<std::size_t>(idx)]) beam->SetActive(true);
        if (idx == 1) {
            Tween().DelayedCall(kBeamDelay, [this] {
                Rope->Tear(kRopeTearElement);
                const std::vector<Ref<BoxCollider>> boxes = E1->Object()->GetAll<BoxCollider>();
                if (boxes.size() > 1) boxes[1]->SetTrigger(false);
            });
        } else if (idx == 2) {
            Tween().DelayedCall(kBeamDelay, [this] { E3->GameOver(true); });
        }
    }

    void Slide() { Tween().LocalMoveX(Spike, Spike->LocalPosition().x - 5, 0.25f).Linear(); }

    void Dead() {
        Tween().Kill(TransformOf(Spike));
        if (const Ref<RopeAttachment> hold = Rope->Attachment(1)) hold->SetEnabled(false);
        DetachFromRopes(E1->Object());
    }

    void Dead2() { Tween().Kill(TransformOf(Spike)); }
};

REGISTER_COMPONENT(Stage_F149)

}  // namespace
