#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A room with two air conditioners, a fan, a fence and a door. The upper unit floods the gallery with gas, which
/// kills the girl up there. The lower unit and the fan together flood the floor, and the villain makes for the door:
/// he gets out, unless the fence has been knocked down across it first, and then the gas has him.
class Stage318 final : public Component {
    static constexpr float kThin = 36 / 255.0f;
    static constexpr float kThick = 64 / 255.0f;
    static constexpr float kFull = 100 / 255.0f;
    static constexpr float kFlash = 0.05f;
    static constexpr float kDoorX = 2.3f;
    static constexpr float kOutX = 8.5f;
    static constexpr float kDoorSwing = -120;
    static constexpr Vec3 kFenceDown{0.03f, -0.5f, 0};

    Ref<SwitchObject> botAircond;
    Ref<SwitchObject> topAircond;
    Ref<Enermy> target;
    Ref<Enermy> girl;
    Ref<SwitchObject> hence;
    Ref<SwitchObject> door;
    Ref<MeshRenderer> botAir;
    Ref<MeshRenderer> topAir;
    Ref<SwitchObject> fan;
    Ref<TweenComponent> tweener;
    List<Ref<SceneObject>> fences;
    List<Ref<SceneObject>> fencesDisappear;
    FIELDS(botAircond, topAircond, target, girl, hence, door, botAir, topAir, fan, tweener, fences, fencesDisappear)

    bool _isHenceDown = false;
    bool _isBotAircondBroken = false;
    bool _isFanBroken = false;

    void Enabled() override {
        for (const Ref<SwitchObject> each : {botAircond, topAircond, hence, door, fan}) {
            ListenWhileEnabled(each->SwitchEvent, &Stage318::OnSwitchTurn);
        }
    }

    static Color Gas(float alpha) { return Color{204 / 255.0f, 123 / 255.0f, 41 / 255.0f, alpha}; }

    /// Fades `air` in over a second, a second from now, and flickers it.
    TweenSequence Flood(Ref<MeshRenderer> air) {
        TweenSequence flood = Tween().Sequence().Keyed(this).Interval(1).Append(Tween().Tint(air, Gas(kThin), 1));
        for (int i = 0; i < 8; ++i) flood.Append(Tween().Tint(air, Gas(i % 2 == 0 ? kThick : kThin), kFlash));
        return flood;
    }

    /// A switch that has burst is gone, so each is asked after before it is compared.
    static bool Is(Ref<SwitchObject> which, Ref<SceneObject> tapped) { return which && tapped == which->Object(); }

    void OnSwitchTurn(bool, Ref<SceneObject> tapped) {
        if (Is(hence, tapped)) {
            _isHenceDown = true;
            SetAllActive(fencesDisappear, false);
            for (const Ref<SceneObject> piece : fences) {
                piece->SetActive(true);
                Drop(piece);
            }
            if (const Ref<BoxCollider> box = hence->Object()->Get<BoxCollider>()) box->SetEnabled(false);
        } else if (Is(door, tapped)) {
        } else if (Is(botAircond, tapped)) {
            _isBotAircondBroken = true;
            if (_isFanBroken) InscreaseAp();
        } else if (Is(fan, tapped)) {
            _isFanBroken = true;
            if (_isBotAircondBroken) InscreaseAp();
        } else if (Is(topAircond, tapped)) {
            Flood(topAir).Append(Tween().Tint(topAir, Gas(kFull), 1)).Call([this] { girl->DeadAnimation(true, true); });
        }
    }

    void InscreaseAp() {
        tweener->SetEnabled(true);
        tweener->PlayForward();
        Flood(botAir).Call([this] { TargetOpenDoor(); }).Append(Tween().Tint(botAir, Gas(kFull), 0.5f));
    }

    void TargetOpenDoor() {
        const Ref<SceneObject> body = target->Object();
        SetLocalAngleY(body, 115);
        target->RunAnimation();
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveX(body, kDoorX, 0.75f).Linear()).Call([this, body] {
            target->IdleAnimation();
            if (!_isHenceDown) {
                OpenDoor();
                return;
            }
            Tween()
                .Sequence()
                .Keyed(this)
                .Interval(1)
                .Call([this] { target->DeadAnimation(true, true); })
                .Join(Tween().LocalRotate(body, {0, -180, 0}, 0.5f));
        });
    }

    void OpenDoor() {
        const Ref<SceneObject> body = target->Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalRotate(door->Object(), {0, kDoorSwing, 0}, 0.25f, Turn::AboutOwnAxes))
            .Call([this] {
                target->RunAnimation();
                CloseDoor();
            })
            .Append(Tween().LocalMoveX(body, kOutX, 1.25f).Linear())
            .Call([] { Lose(); });
    }

    void CloseDoor() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.85f)
            .Append(Tween().LocalRotate(door->Object(), {0, -kDoorSwing, 0}, 0.25f, Turn::AboutOwnAxes))
            .Call([this] {
                if (_isHenceDown) Tween().LocalMove(hence->Object(), kFenceDown, 0.25f).Linear();
            });
    }
};

REGISTER_COMPONENT(Stage318)

}  // namespace
