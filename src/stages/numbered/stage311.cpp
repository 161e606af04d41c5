#include "stages/script.h"

namespace {

/// A hanging sand bag that knocks away whoever it strikes: the target on the right of the middle, the girl on the
/// left, and her not so far once the box has come down.
class SandBagStage311 final : public Component {
    static constexpr float kHop = 0.5f;
    static constexpr Vec3 kTargetThrownTo{4.39f, -0.5f, 0};
    static constexpr float kTargetSeconds = 0.5f;
    static constexpr Vec3 kGirlThrownTo{-4.39f, -0.5f, 0};
    static constexpr float kGirlSeconds = 0.5f;
    static constexpr Vec3 kGirlStoppedAt{-2.75f, 0, 0};
    static constexpr float kGirlStoppedSeconds = 0.35f;
    /// Above this the box is still up, out of her way.
    static constexpr float kBoxUp = 2;

    Ref<SceneObject> box;
    Ref<SceneObject> girl;
    Ref<SceneObject> target;
    FIELDS(box, girl, target)

    void CollisionEnter(const Collision& contact) override {
        if (contact.object->Layer() != Layers::ENERMY) return;
        const auto [who, to, seconds] = Object()->Position().x > 0 ? std::tuple{target, kTargetThrownTo, kTargetSeconds}
                                        : box->LocalPosition().y > kBoxUp
                                            ? std::tuple{girl, kGirlThrownTo, kGirlSeconds}
                                            : std::tuple{girl, kGirlStoppedAt, kGirlStoppedSeconds};
        Tween().Sequence().Keyed(this).Append(Tween().LocalJump(who, to, kHop, 1, seconds).Linear());
    }

    void Disabled() override { Tween().Kill(this); }
};

/// A sand bag hangs between the villain and a girl. A shot swings it towards her; a shot at the trunk slides the box
/// down, so that she is not knocked so far. The villain's death wins while she lives.
class Stage311 final : public Component {
    static constexpr Vec3 kPush{-1500, 0, 0};
    static constexpr Vec3 kBoxDown{-4.42f, 0.02f, 0.12f};
    static constexpr float kBoxSlideSeconds = 0.6f;
    static constexpr Vec3 kBoxTurned{0, 90, 0};
    static constexpr float kBoxTurnSeconds = 0.15f;
    static constexpr float kEndDelay = 2;

    Ref<Enermy> girl;
    Ref<Enermy> target;
    Ref<SwitchObject> sandboxSwitch;
    Ref<SceneObject> box;
    Ref<SwitchObject> trunkSwitch;
    Ref<RigidBody> sandBoxBody;
    Ref<SwitchObject> switchRope;
    FIELDS(girl, target, sandboxSwitch, box, trunkSwitch, sandBoxBody, switchRope)

    bool isGirlDead = false;
    bool isRopeCut = false;

    void Enabled() override {
        ListenWhileEnabled(sandboxSwitch->SwitchEvent, &Stage311::OnSandBoxShoot);
        ListenWhileEnabled(trunkSwitch->SwitchEvent, &Stage311::OnTrunkBreak);
        ListenWhileEnabled(switchRope->SwitchEvent, &Stage311::OnRopeCut);
        ListenWhileEnabled(girl->OnDead, &Stage311::OnGirlDead);
        ListenWhileEnabled(target->OnDead, &Stage311::OnTargetDead);
    }

    void OnSandBoxShoot() {
        if (!isRopeCut) sandBoxBody->AddForce(kPush);
    }

    void OnRopeCut() {
        isRopeCut = true;
        switchRope->Object()->SetActive(false);
    }

    void OnTrunkBreak() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMove(box, kBoxDown, kBoxSlideSeconds).Linear())
            .Join(Tween().LocalRotate(box, kBoxTurned, kBoxTurnSeconds).Linear());
    }

    void OnGirlDead() {
        isGirlDead = true;
        LoseAfter(this, kEndDelay);
    }

    void OnTargetDead() {
        Invoke(this, kEndDelay, [this] {
            if (!isGirlDead) Win();
        });
    }
};

REGISTER_COMPONENT(SandBagStage311)
REGISTER_COMPONENT(Stage311)

}  // namespace
