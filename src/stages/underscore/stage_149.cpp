#include "stages/script.h"

namespace {

/// The target on the springboard: each landing on the board's top asks for another toss, until a hit kills him.
class Stage_149_Enemy final : public Enermy {
public:
    void ManualDead() {
        Tween().Kill(TransformOf(Object()));
        _dead = true;
        GameClear(false);
    }

private:
    bool _dead = false;

    void CollisionEnter(const Collision& hit) override;
};

/// A springboard tosses the villain high at every landing. The TNT beside his flight leaves a bed of spikes in its
/// place, and his next pass goes through it.
class Stage_149 final : public Singleton<Stage_149> {
    static constexpr float kTossHeight = 7.5f;
    static constexpr float kTossSeconds = 1.5f;

    Ref<RigidBody> Player;
    List<Ref<TweenComponent>> Spring;
    Ref<SwitchObject> Tnt;
    Ref<SceneObject> HurtObject;
    FIELDS(Player, Spring, Tnt, HurtObject)

    void Enabled() override { ListenWhileEnabled(Tnt->SwitchEvent, &Stage_149::Explotion); }

    void Explotion(bool, Ref<SceneObject> tnt) {
        BlowUp(tnt, kAboveAndInFront);
        PlayBlastSound();
        HurtObject->SetPosition(tnt->Position());
        Show(HurtObject);
    }

public:
    void Toss() {
        const Ref<SceneObject> body = Player->Object();
        Tween().Jump(body, body->Position(), kTossHeight, 1, kTossSeconds).Eased(Ease::Linear);
        for (const Ref<TweenComponent> spring : Spring) spring->Replay();
    }
};

void Stage_149_Enemy::CollisionEnter(const Collision& hit) {
    if (_dead || !hit.object || hit.object->Name().find("SpringTop") == std::string::npos) return;
    if (const Ref<Stage_149> stage = Stage_149::Instance()) stage->Toss();
}

/// Kills the springboard's target at the first touch of any of his limbs, with blood where it struck.
class Stage_149_Hitbox final : public Component {
    static constexpr int kEnermyLayer = 9;

    void CollisionEnter(const Collision& hit) override {
        const Ref<SceneObject> limb = hit.object;
        if (!limb || limb->Layer() != kEnermyLayer) return;
        const Ref<Stage_149_Enemy> target = limb->GetInParents<Stage_149_Enemy>();
        if (!target || target->BloodNumber-- <= 0) return;
        SpillBlood(target->GetHip(), limb->Position());
        target->ManualDead();
    }
};

REGISTER_COMPONENT(Stage_149_Enemy)
REGISTER_COMPONENT(Stage_149)
REGISTER_COMPONENT(Stage_149_Hitbox)

}  // namespace
