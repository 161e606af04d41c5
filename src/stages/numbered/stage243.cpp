#include "stages/script.h"

namespace {

/// Two walls close in from the first tap, held apart by whatever stands between them. Each box hangs on a rope
/// piece that hoists it when shot; the fourth box shot takes away the last stop.
class Stage243 final : public Component {
    static constexpr float kHoistTo = 3.5f;
    static constexpr float kHoistSeconds = 0.5f;
    static constexpr int kBoxesToClear = 4;
    /// Each wall's speed, in units a second.
    static constexpr float kWallSpeed = 15;
    static constexpr Vec3 kHintOffset{0, 0.5f, -1};

    Ref<RigidBody> _leftWall;
    Ref<RigidBody> _rightWall;
    List<Ref<SwitchObject>> _listFakeRope;
    List<Ref<SwitchObject>> _listBox;
    List<Ref<SceneObject>> _listHint;
    LayerMask RopeMask;
    bool _isPush = false;
    Ref<SceneObject> _cheatBox;
    int _breakCount = 0;
    FIELDS(_leftWall, _rightWall, _listFakeRope, _listBox, _listHint, RopeMask, _isPush, _cheatBox, _breakCount)

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage243::StartStage);
        ListenToSwitches(this, _listFakeRope, &Stage243::FakeRope_SwitchEvent);
        ListenToSwitches(this, _listBox, &Stage243::Box_SwitchEvent);
    }

    void StartStage() { _isPush = true; }

    void Box_SwitchEvent() {
        if (++_breakCount == kBoxesToClear) Hide(_cheatBox);
    }

    void FakeRope_SwitchEvent(bool, Ref<SceneObject> go) {
        const size_t i = static_cast<size_t>(std::max(0, IndexOf(_listFakeRope, go)));
        if (i >= _listBox.size() || !_listBox[i]) return;
        Tween().LocalMoveY(_listBox[i]->Object(), kHoistTo, kHoistSeconds).Eased(Ease::InSine);
    }

    void PhysicsStep() override {
        for (size_t i = 0; i < _listBox.size(); ++i) {
            if (!_listBox[i]) continue;
            const Ref<SceneObject> box = _listBox[i]->Object();
            const Ref<SceneObject> rope = _listFakeRope[i]->Object();
            rope->LookAt(box->Position(), {1, 0, 0});
            SetLocalAngleX(rope, rope->LocalAngles().x - 90);
            SetLocalAngleZ(rope, 0);
            _listHint[i]->SetPosition(box->Position() + kHintOffset);
        }
        if (!_isPush) return;
        _leftWall->SetVelocity({kWallSpeed, 0, 0});
        _rightWall->SetVelocity({-kWallSpeed, 0, 0});
    }
};

REGISTER_COMPONENT(Stage243)

}  // namespace
