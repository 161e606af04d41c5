#include "stages/script.h"

namespace {

/// A charge that goes off by itself when it swings into a wall, and throws nothing.
class TNTStage180 final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (hit.object->Tag() != "Wall") return;
        PlayBlastSound();
        SpawnBlast(Object()->Position() + Vec3{0, 0, -1}, Object()->Parent());
        Hide(Object());
    }
};

/// Two charges hang on ropes. Shooting a charge's fake rope swings it; shooting the charge throws each axe near enough
/// to the blast at a target. The second axe always flies at the second target; the first at the first target while
/// the elevator is low, and at the second while it is high. All deaths win.
class Stage180 final : public Component {
    static constexpr float kReach = 5;
    static constexpr float kHeightLeeway = 2;
    static constexpr Vec3 kSwing{25, 0, 0};
    static constexpr Vec3 kBesideTarget{1.5f, 0, 0};

    List<Ref<SwitchObject>, 2> _fakeRopes;
    Ref<SceneObject> elavator;
    List<Ref<SwitchObject>, 2> tnts;
    List<Ref<Enermy>, 2> enermies;
    List<Ref<HurtObject>> axes;
    bool isRope1Cut = false;
    bool isTNT1Exp = false;
    bool isTNT2Exp = false;
    int _deadCount = 0;
    FIELDS(_fakeRopes, elavator, tnts, enermies, axes, isRope1Cut, isTNT1Exp, isTNT2Exp, _deadCount)

    void Enabled() override {
        ListenWhileEnabled(_fakeRopes.at(0)->SwitchEvent, &Stage180::Rope1Cut);
        ListenWhileEnabled(_fakeRopes.at(1)->SwitchEvent, &Stage180::Rope2Cut);
        ListenWhileEnabled(tnts.at(0)->SwitchEvent, &Stage180::TNT1Explose);
        ListenWhileEnabled(tnts.at(1)->SwitchEvent, &Stage180::TNT2Explose);
        for (const Ref<Enermy> target : enermies) ListenWhileEnabled(target->OnDead, &Stage180::OnDead);
        StrikePose(enermies.at(0), 3);
        Tween().DelayedCall(5, [this] { StrikePose(enermies.at(1), 3); }).Keyed(this);
    }

    void Rope1Cut() {
        if (!isTNT1Exp) HintIndicator::ShowAimByIndex(4);
        isRope1Cut = true;
        Hide(_fakeRopes.at(0));
        if (!isTNT1Exp) tnts.at(0)->Get<RigidBody>()->AddImpulse(kSwing);
    }

    void Rope2Cut() {
        if (!isTNT2Exp) HintIndicator::ShowAimByIndex(2);
        Hide(_fakeRopes.at(1));
        // The second charge is pushed whether or not it has been shot, but a shot may have burst it.
        if (tnts.at(1)) tnts.at(1)->Get<RigidBody>()->AddImpulse(kSwing);
    }

    void TNT1Explose(bool, Ref<SceneObject> charge) {
        Blast(charge);
        isTNT1Exp = true;
        ThrowNearbyAxes(charge);
    }

    void TNT2Explose(bool, Ref<SceneObject> charge) {
        Blast(charge);
        isTNT2Exp = true;
        if (!isRope1Cut) HintIndicator::ShowAimByIndex(3);
        ThrowNearbyAxes(charge);
    }

    void Blast(Ref<SceneObject> charge) { SpawnBlast(charge->Position() + Vec3{0, 0, -1}, Object()->Parent()); }

    void ThrowNearbyAxes(Ref<SceneObject> charge) {
        for (const int index : {1, 0}) {
            const Ref<HurtObject> axe = axes.at(index);
            if (!axe) continue;
            const bool near = DistanceBetween(charge, axe) < kReach &&
                              std::abs(charge->Position().y - axe->Object()->Position().y) < kHeightLeeway;
            if (near) Throw(axe->Object(), index);
        }
    }

    void Throw(Ref<SceneObject> axe, int index) {
        axe->SetParent(Object());
        const bool atSecond = index == 1 || elavator->LocalPosition().y > 4;
        const Vec3 goal = enermies.at(atSecond ? 1 : 0)->Object()->Position() + kBesideTarget;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Jump(axe, goal, 3, 1, 0.75f))
            .Join(Tween().Rotate(axe, {0, 0, -180}, 0.75f, Turn::AboutWorldAxes).Linear());
    }

    void OnDead() {
        if (++_deadCount >= static_cast<int>(enermies.size())) After(2, [] { Win(); });
    }
};

REGISTER_COMPONENT(TNTStage180)
REGISTER_COMPONENT(Stage180)

}  // namespace
