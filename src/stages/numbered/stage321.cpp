#include "stages/script.h"

namespace {

/// A main valve and three branch valves on a poison pipe: one branch only pours, one reaches the target and one the
/// girl. Poison arrives 2.75 s after the main valve opens, and never sooner than 1.25 s after its branch valve; 5 s
/// after it reaches someone, that one dies. The target's death wins 2.1 s on, unless the girl has died.
class Stage321 final : public Component {
    static constexpr size_t kMain = 0;
    static constexpr size_t kStreamOnly = 1;
    static constexpr size_t kTargetBranch = 2;
    static constexpr size_t kGirlBranch = 3;
    static constexpr float kTravel = 2.75f;
    static constexpr float kShortestTravel = 1.25f;
    /// Once the main valve has been open this long, a branch opened later waits the shortest travel.
    static constexpr float kLongOpen = 1.5f;
    static constexpr float kPoisonToDeath = 5;
    static constexpr float kWinDelay = 2.1f;

    /// 0 the main valve, 1 the branch that only pours, 2 the target's branch, 3 the girl's.
    List<Ref<SwitchObject>> switchObjects;
    Ref<Enermy> target;
    Ref<Enermy> girl;
    /// 0 and 2 on the target's branch, 1 and 3 on the girl's, 4 on the branch that only pours.
    List<Ref<SceneObject>, 5> poitions;
    bool _is1Open = false;
    bool _is2Open = false;
    bool _is3Open = false;
    bool _is4Open = false;
    bool _isGirlDead = false;
    float _timecount1Open = 0;
    FIELDS(switchObjects, target, girl, poitions, _is1Open, _is2Open, _is3Open, _is4Open, _isGirlDead, _timecount1Open)

    void Enabled() override {
        ListenToSwitches(this, switchObjects, &Stage321::OnSwitchTurn);
        ListenWhileEnabled(target->OnDead, &Stage321::TargetOnDead);
        ListenWhileEnabled(girl->OnDead, &Stage321::GirlOnDead);
    }

    void Frame() override {
        if (_is1Open) _timecount1Open += Time::Delta();
    }

    bool Is(size_t item, Ref<SceneObject> obj) const {
        return item < switchObjects.size() && switchObjects[item] && switchObjects[item]->Object() == obj;
    }

    float Wait() const { return _timecount1Open > kLongOpen ? kShortestTravel : kTravel - _timecount1Open; }

    void Show(std::initializer_list<size_t> streams) {
        for (const size_t i : streams) ::Show(poitions[i]);
    }

    void Pour(size_t branch, float wait) {
        TweenSequence pour = Tween().Sequence().Keyed(this).Interval(wait);
        if (branch == kStreamOnly) {
            pour.Call([this] { Show({4}); });
        } else if (branch == kTargetBranch) {
            pour.Call([this] {
                    Show({0, 2});
                })
                .Interval(kPoisonToDeath)
                .Call([this] { target->DeadAnimation(true, false); });
        } else {
            pour.Call([this] {
                    Show({1, 3});
                })
                .Interval(kPoisonToDeath)
                .Call([this] { girl->DeadAnimation(true, true); });
        }
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        if (Is(kMain, obj)) {
            _is1Open = true;
            if (_is2Open) Pour(kStreamOnly, kTravel);
            if (_is3Open) Pour(kTargetBranch, kTravel);
            if (_is4Open) Pour(kGirlBranch, kTravel);
        }
        if (Is(kStreamOnly, obj)) {
            _is2Open = true;
            if (_is1Open) Pour(kStreamOnly, Wait());
        }
        if (Is(kTargetBranch, obj)) {
            _is3Open = true;
            if (_is1Open) Pour(kTargetBranch, Wait());
        }
        if (Is(kGirlBranch, obj)) {
            _is4Open = true;
            if (_is1Open) Pour(kGirlBranch, Wait());
        }
    }

    void TargetOnDead() {
        Tween()
            .DelayedCall(kWinDelay,
                         [this] {
                             if (!_isGirlDead) Win();
                         })
            .Keyed(this);
    }

    void GirlOnDead() { _isGirlDead = true; }
};

REGISTER_COMPONENT(Stage321)

}  // namespace
