#include "stages/script.h"

namespace {

/// Two men stand on a turntable over a lower level, half of which is a second, breakable turntable. One switch opens
/// the upper floor under both, one turns each turntable half a turn, and one breaks the lower floor; who ends up where
/// follows from the order. The men's own deaths decide the stage.
class Stage224 final : public Component {
    /// Down to the lower level, or on through the broken floor to the bottom; and from the lower level to the bottom.
    static constexpr float kLowerLevel = -3.65f;
    static constexpr float kBottom = -8.41f;
    static constexpr float kThroughBroken = -4.4f;
    static constexpr float kShortFall = 0.25f;
    static constexpr float kLongFall = 0.5f;
    static constexpr float kTurnSeconds = 0.5f;
    /// A turn started within this of another still reads the old facing.
    static constexpr float kFacingSettles = 0.25f;
    static constexpr Vec3 kTurned{0, 180, 0};

    enum Switch { DropTop, TurnTop, BreakBottom, TurnBottom };
    enum Level { Top, Bottom };

    List<Ref<SwitchObject>, 4> switches;
    List<Ref<Enermy>, 2> enermies;
    List<Ref<SceneObject>, 2> platform;
    FIELDS(switches, enermies, platform)

    bool _isOnTop = true;
    bool _isTopOnLeft = true;
    bool _isBotOnLeft = true;
    bool _isBotBroke = false;

    void Enabled() override { ListenToSwitches(this, switches, &Stage224::OnSwitchTurn); }

    /// The man over the lower turntable: the second while the upper one faces as it began, else the first.
    Ref<SceneObject> ManOverBottom() const { return enermies[_isTopOnLeft ? 1 : 0]->Object(); }

    TweenHandle Fall(int man, float to, float seconds) {
        return Tween().LocalMoveY(enermies[man]->Object(), to, seconds).Eased(Ease::Linear);
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        const auto is = [&](Switch which) { return switches[which] && switches[which]->Object() == obj; };
        if (is(DropTop)) DropTopLevel();
        if (is(TurnTop)) TurnTopPlatform();
        if (is(BreakBottom)) BreakBottomPlatform();
        if (is(TurnBottom)) TurnBottomPlatform();
    }

    void DropTopLevel() {
        const bool firstFallsThrough = _isBotBroke && !_isTopOnLeft;
        const bool secondFallsThrough = _isBotBroke && _isTopOnLeft;
        Tween()
            .Sequence()
            .Keyed(this)
            .Join(Fall(0, firstFallsThrough ? kBottom : kLowerLevel, firstFallsThrough ? kLongFall : kShortFall))
            .Join(Fall(1, secondFallsThrough ? kBottom : kLowerLevel, secondFallsThrough ? kLongFall : kShortFall));
        ManOverBottom()->SetParent(platform[Bottom]);
        _isOnTop = false;
    }

    void TurnTopPlatform() {
        const Ref<TweenComponent> lever = TweenOn(switches[TurnTop]->Object());
        if (_isTopOnLeft) {
            lever->PlayForward();
        } else {
            lever->PlayBack();
        }
        Turn(platform[Top], _isTopOnLeft ? kTurned : Vec3{}, _isTopOnLeft);
    }

    void TurnBottomPlatform() {
        // This lever runs the other way from the upper one.
        const Ref<TweenComponent> lever = TweenOn(switches[TurnBottom]->Object());
        if (_isBotOnLeft) {
            lever->PlayBack();
        } else {
            lever->PlayForward();
        }
        Turn(platform[Bottom], _isBotOnLeft ? kTurned : Vec3{}, _isBotOnLeft);
    }

    void Turn(Ref<SceneObject> turntable, Vec3 angles, bool& facing) {
        Tween()
            .Sequence()
            .Keyed(this)
            .Insert(0, Tween().Rotate(turntable, angles, kTurnSeconds).Eased(Ease::Linear))
            .InsertCall(kFacingSettles, [&facing] { facing = !facing; });
    }

    void BreakBottomPlatform() {
        _isBotBroke = true;
        if (_isOnTop) return;
        Tween().Sequence().Keyed(this).Append(
            Tween().LocalMoveY(ManOverBottom(), kThroughBroken, kShortFall).Eased(Ease::Linear));
    }
};

REGISTER_COMPONENT(Stage224)

}  // namespace
