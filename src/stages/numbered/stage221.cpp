/*
 * Turns three switch events into tweens keyed to the component, and three deaths into a win or a
 * loss. Throw, rise, plunge and drop are timed moves, not physics, so the handlers settle their
 * order through shared flags. The floor's flag decides both when the spike comes down and whether
 * the girl can still be thrown clear. Wins and losses are called after a delay, from the death
 * handlers alone.
 */
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A girl stands between two villains, one above and one below. The charge throws the top one onto the spike, which
/// rises with him and, once the floor is broken, comes down on the one below. The bar's plunger throws the girl clear,
/// but only while the floor still holds her. It wins 2 s after the second villain's death if she was clear by then.
class Stage221 final : public Component {
    static constexpr Vec3 kSpikeTip{2.6f, 10.9f, 0.68f};
    static constexpr Vec3 kImpaled{0, 180, 90};
    static constexpr float kThrowSeconds = 0.75f;
    static constexpr float kRaisedY = 5.91f;
    static constexpr float kRiseSeconds = 1.4f;
    static constexpr float kLoweredY = 2.36f;
    // Both descents cover the same 3.55 units, from 5.91 to 2.36: about 3 units a second here,
    // about 5 with kLowerOnBreak.
    static constexpr float kLowerAfterRise = 1.2f;
    static constexpr float kLowerOnBreak = 0.7f;
    static constexpr float kPushedY = -3;
    static constexpr float kRetractedY = -28.9f;
    static constexpr float kPlungeSeconds = 0.175f;
    static constexpr Vec3 kSafeSpot{-3.32f, 0.03f, 1.1f};
    static constexpr float kLeapSeconds = 0.25f;
    static constexpr float kDropLead = 0.1f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kEndSeconds = 2;

    Ref<SwitchObject> tntSwitch;
    Ref<Enermy> eTop;
    Ref<Enermy> eGirl;
    Ref<Enermy> eBot;
    Ref<SwitchObject> bar;
    Ref<SceneObject> stick;
    Ref<SwitchObject> floor;
    Ref<SceneObject> spike;
    List<Ref<SceneObject>, 1> fakeHurtObjects;
    FIELDS(tntSwitch, eTop, eGirl, eBot, bar, stick, floor, spike, fakeHurtObjects)

    bool _isFloorBreak = false;
    bool _isGirlSafe = false;
    // Set when the spike has risen while the floor is still whole. It tells OnFloorBreak to start
    // the descent itself; the bar plays no part in it.
    bool _isBarFinishMove = false;
    int _deadCount = 0;

    void Enabled() override {
        ListenWhileEnabled(tntSwitch->SwitchEvent, &Stage221::OnTNTExplose);
        ListenWhileEnabled(bar->SwitchEvent, &Stage221::OnBarAction);
        ListenWhileEnabled(floor->SwitchEvent, &Stage221::OnFloorBreak);
        ListenWhileEnabled(eGirl->OnDead, &Stage221::OnGirlDead);
        ListenWhileEnabled(eTop->OnDead, &Stage221::OnEnemyDead);
        ListenWhileEnabled(eBot->OnDead, &Stage221::OnEnemyDead);
    }

    // Null when the list is empty or its entry is gone, so callers test the result.
    Ref<RigidBody> FakeHurtBody() const {
        if (fakeHurtObjects.empty() || !fakeHurtObjects.front()) return {};
        return fakeHurtObjects.front()->Get<RigidBody>();
    }

    void OnTNTExplose() {
        if (const auto hurt = FakeHurtBody()) hurt->SetKinematic(false);
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalJump(eTop, kSpikeTip, 3, 1, kThrowSeconds).Eased(Ease::Linear))
            .Join(Tween().LocalRotate(eTop, kImpaled, kThrowSeconds).Eased(Ease::Linear))
            .Call([this] {
                if (const auto hurt = FakeHurtBody()) hurt->SetKinematic(true);
                SetKinematic(BodiesOf(eTop), true);
                // As a child of the spike he is carried by its tweens, up and later down.
                eTop->Object()->SetParent(spike);
            })
            .Append(Tween().LocalMoveY(spike, kRaisedY, kRiseSeconds).Eased(Ease::Linear))
            .Call([this] {
                // The rise ends 2.15 s after the charge (0.75 + 1.4). A floor broken at 1 s is
                // noticed here, and the spike is down at 3.35 s; one broken at 3 s finds the flag
                // set and brings it down by 3.7 s.
                if (_isFloorBreak) {
                    Tween().LocalMoveY(spike, kLoweredY, kLowerAfterRise).Eased(Ease::Linear).Keyed(this);
                } else {
                    _isBarFinishMove = true;
                }
            });
    }

    void OnBarAction() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveY(stick, kPushedY, kPlungeSeconds).Eased(Ease::InQuad))
            .Call([this] {
                // Tested when the push ends, 0.175 s after the switch, so a floor broken meanwhile
                // still counts. Returning skips only the leap; the stick draws back either way.
                if (_isFloorBreak || _isGirlSafe) return;
                Tween()
                    .Sequence()
                    .Keyed(this)
                    .Append(Tween().LocalJump(eGirl, kSafeSpot, 3, 1, kLeapSeconds).Eased(Ease::Linear))
                    .Call([this] { _isGirlSafe = true; });
            })
            .Append(Tween().LocalMoveY(stick, kRetractedY, kPlungeSeconds).Eased(Ease::OutQuad));
    }

    void OnFloorBreak(bool, Ref<SceneObject> obj) {
        _isFloorBreak = true;
        if (obj) {
            if (const auto drawn = obj->Get<MeshRenderer>()) drawn->SetEnabled(false);
        }
        // She sinks straight down to the safe spot's height, but nothing here marks her as safe.
        if (!_isGirlSafe) {
            Tween().Sequence().Keyed(this).Interval(kDropLead).Append(
                Tween().LocalMoveY(eGirl, kSafeSpot.y, kDropSeconds).Eased(Ease::Linear));
        }
        if (_isBarFinishMove) Tween().LocalMoveY(spike, kLoweredY, kLowerOnBreak).Eased(Ease::Linear).Keyed(this);
    }

    void OnGirlDead() { Invoke(this, kEndSeconds, Lose); }

    void OnEnemyDead() {
        // The death is counted even while she is not safe. Only the second one is tested, so
        // getting clear after it no longer wins.
        if (++_deadCount != 2 || !_isGirlSafe) return;
        Invoke(this, kEndSeconds, Win);
    }
};

REGISTER_COMPONENT(Stage221)

}  // namespace
