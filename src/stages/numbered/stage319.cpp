/*
 * Waits for two events, the broken glass and the cut rope, and runs a timed ending when the second
 * arrives. Each handler sets its own flag and then tests the other's, so the first to come does
 * not start the ending. Finish takes its wait from the handler, shows the effects and leads to
 * TriggerDead, which plays the death and the shaking.
 */
#include "stages/script.h"

namespace {

/// A glass to swap its water for another liquid, and a rope to cut. Once both have happened, in either order, the
/// effects show and the target dies, shaking.
class Stage319 final : public Component {
    static constexpr float kGlassLastWait = 1.5f;
    static constexpr float kRopeLastWait = 1;
    static constexpr float kEffectsToDeath = 0.5f;
    static constexpr float kTwitch = 4;
    static constexpr float kTwitchSeconds = 0.025f;
    static constexpr int kTwitches = 20;

    Ref<SwitchObject> glass;
    Ref<SceneObject> water;
    Ref<SceneObject> liquish;
    Ref<SwitchObject> _ropeSwitch;
    Ref<RopeLine> _rope;
    Ref<Enermy> target;
    List<Ref<SceneObject>> particles;
    List<Ref<SceneObject>> waters;
    LayerMask RopeMask;
    bool _isRopeCut = false;
    bool _isGlassBroken = false;
    FIELDS(glass, water, liquish, _ropeSwitch, _rope, target, particles, waters, RopeMask, _isRopeCut, _isGlassBroken)

    void Enabled() override {
        ListenWhileEnabled(glass->SwitchEvent, &Stage319::OnGlassBroken);
        ListenWhileEnabled(_ropeSwitch->SwitchEvent, &Stage319::OnRopeCut);
    }

    void OnGlassBroken() {
        Hide(water);
        Show(liquish);
        _isGlassBroken = true;
        if (_isRopeCut) Finish(kGlassLastWait);
    }

    void OnRopeCut() {
        _isRopeCut = true;
        if (_isGlassBroken) Finish(kRopeLastWait);
    }

    // Death follows the last event by the wait plus 0.5 seconds: 1.5 + 0.5 = 2 when the glass
    // breaks last, 1 + 0.5 = 1.5 when the rope is cut last.
    void Finish(float wait) {
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(wait)
            .Call([this] { SetAllActive(particles, true); })
            .Interval(kEffectsToDeath)
            .Call([this] { TriggerDead(); });
    }

    void TriggerDead() {
        target->DeadAnimation(true, true);
        const Ref<SceneObject> man = target->Object();
        // One twitch lasts 0.025 + 0.05 + 0.025 = 0.1 seconds, so twenty of them take 2 seconds.
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalRotate(man, {0, 0, -kTwitch}, kTwitchSeconds, Turn::AboutOwnAxes))
            .Append(Tween().LocalRotate(man, {0, 0, kTwitch}, 2 * kTwitchSeconds, Turn::AboutOwnAxes))
            .Append(Tween().LocalRotate(man, {0, 0, 0}, kTwitchSeconds, Turn::AboutOwnAxes))
            .Looped(kTwitches);
    }
};

REGISTER_COMPONENT(Stage319)

}  // namespace
