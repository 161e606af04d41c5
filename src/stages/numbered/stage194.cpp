#include "stages/script.h"

namespace {

/// A villain leads his captive on a rope beside a charge. The blast throws him over the edge, and won 3 s later; with
/// the rope still whole it pulls her after him, and the stage is lost.
class Stage194 final : public Component {
    static constexpr Vec3 kLanding{-4.19f, -7, -5};
    static constexpr float kThrowSeconds = 1;
    static constexpr float kOutcomeWait = 2;

    Ref<SwitchObject> switchRope;
    /// The villain, thrown every time, then the one whom the rope drags along.
    List<Ref<Enermy>, 2> enermies;
    Ref<SwitchObject> switchTnT;
    FIELDS(switchRope, enermies, switchTnT)

    bool _isRopeCut = false;

    void Enabled() override {
        ListenWhileEnabled(switchRope->SwitchEvent, &Stage194::OnRopeCut);
        ListenWhileEnabled(switchTnT->SwitchEvent, &Stage194::OnTNTExplose);
    }

    void OnRopeCut() { _isRopeCut = true; }

    void OnTNTExplose(bool, Ref<SceneObject> charge) {
        switchRope->Object()->SetActive(false);
        SpawnBlast(charge->Position() + Vec3{0, 0, -0.25f}, charge->Parent());
        const bool won = _isRopeCut;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Throw(enermies[0], won ? 12 : 10, kThrowSeconds))
            .Join(Tween().Rotate(enermies[0], {89, 180, -90}, kThrowSeconds))
            .Interval(kOutcomeWait)
            .Call([won] {
                if (won) {
                    Win();
                } else {
                    Lose();
                }
            });
        if (won) return;
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.5f)
            .Append(Throw(enermies[1], 5, 0.65f))
            .Join(Tween().Rotate(enermies[1], {89, 180, -145}, 0.65f));
    }

    TweenHandle Throw(Ref<Enermy> person, float power, float seconds) {
        return Tween().LocalJump(person, kLanding, power, 1, seconds).Linear();
    }
};

REGISTER_COMPONENT(Stage194)

}  // namespace
