#include "stages/script.h"

namespace {

/// A shot at the rope where it really runs startles the robber, who runs to his mate. Shooting the floor takes away
/// the rope's anchor, and no longer lets the rope startle anyone. Two targets; won 2 s after the second death.
class Stage152 final : public Component {
    static constexpr float kRayLength = 100000;
    static constexpr float kAlertLead = 0.3f;
    static constexpr int kRunPose = 1;
    static constexpr int kArrivedPose = 2;

    Ref<SwitchObject> _floor;
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    Ref<ObjectMovement> _robber;
    Ref<SceneObject> _ropeAnchor;
    Ref<SceneObject> _dangerousMark;
    LayerMask RopeMask;
    int _deadCount = 0;
    FIELDS(_floor, _rope, _fakeRope, _robber, _ropeAnchor, _dangerousMark, RopeMask, _deadCount)

    void Enabled() override {
        ListenWhileEnabled(_floor->SwitchEvent, &Stage152::Floor_SwitchEvent);
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage152::FakeRope_SwitchEvent);
        ListenWhileEnabled(Enermy::Dead, &Stage152::Enemy_Dead);
        ListenWhileEnabled(_robber->MoveDone, &Stage152::Robber_MoveDone);
    }

    void Floor_SwitchEvent() {
        _ropeAnchor->SetActive(false);
        _fakeRope->SwitchEvent.Remove(this, &Stage152::FakeRope_SwitchEvent);
    }

    void FakeRope_SwitchEvent() {
        _fakeRope->Object()->SetActive(false);
        const Vec3 touch = GameManager::Instance()->TouchPosition;
        if (!Physics::Raycast(Camera::Main()->RayThrough({touch.x, touch.y}), kRayLength, RopeMask)) return;
        PopAlertMark(this, _dangerousMark, kAlertLead).Call([this] {
            StrikePose(_robber->Object(), kRunPose);
            _robber->MovePathManual();
        });
    }

    void Robber_MoveDone() { StrikePose(_robber->Object(), kArrivedPose); }

    void Enemy_Dead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage152)

}  // namespace
