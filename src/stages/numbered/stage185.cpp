#include "stages/script.h"

namespace {

/// The wall zone: a stone that gets into it slides down to the seesaw's end and is left to fall.
class LeverWall185 final : public Component {
    static constexpr Vec3 kSeesawEnd{1, 0, 0};

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> stone = other->Object();
        if (!stone->NameContains("Stone")) return;
        Tween().Kill(stone);
        Tween().Jump(stone, kSeesawEnd, 0, 1, 0.7f).Linear().Keyed(stone).OnComplete([stone] {
            if (const Ref<RigidBody> body = stone->Get<RigidBody>()) body->SetKinematic(false);
        });
    }
};

/// The stone: the seesaw throws it high to where he stands.
class Stone185 final : public Component {
    static constexpr Vec3 kLanding{12.9f, 0, 0};

    void TriggerEnter(Ref<Collider> other) override {
        if (!other->Object()->NameContains("Seesaw")) return;
        Tween().Jump(Object(), kLanding, 8, 1, 1).Linear().Keyed(Object());
    }
};

/// Each tap on the lever swings its handle and sends the bar up or down, at a fixed speed of the handle.
class Stage185 final : public Component {
    Ref<SwitchObject> _lever;
    /// The handle, at rest at +45 about z.
    Ref<SceneObject> _leverbar;
    Ref<SceneObject> _bar;
    /// The rope, its tap and the barrel act by their own components.
    LayerMask RopeMask;
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    float _barSpeed = 200;
    Ref<SceneObject> _stone;
    Ref<SwitchObject> _barrel;
    FIELDS(_lever, _leverbar, _bar, RopeMask, _rope, _fakeRope, _barSpeed, _stone, _barrel)

    void Enabled() override { ListenWhileEnabled(_lever->SwitchEvent, &Stage185::Lever_SwitchEvent); }

    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) {
        Tween().Kill(_leverbar);
        Tween().Kill(_bar);
        // Read in 0 to 360 and measured to -45 or to 225 as written, not the nearer way: the uneven swings set the
        // stage's timing.
        const float z = WrapDegrees360(_leverbar->LocalAngles().z);
        // A line that this stage has always logged; it stays.
        Log::Info("{}", z);
        const float seconds = std::abs((isOn ? -45.0f : 225.0f) - z) / _barSpeed;
        Tween().LocalMoveY(_bar, isOn ? 9 : 4.5f, seconds).Linear().Keyed(_bar);
        Tween().LocalRotate(_leverbar, {0, 0, isOn ? -45.0f : 45.0f}, seconds).Linear().Keyed(_leverbar);
    }

    static float WrapDegrees360(float degrees) {
        const float wrapped = std::fmod(degrees, 360.0f);
        return wrapped < 0 ? wrapped + 360 : wrapped;
    }
};

REGISTER_COMPONENT(LeverWall185)
REGISTER_COMPONENT(Stone185)
REGISTER_COMPONENT(Stage185)

}  // namespace
