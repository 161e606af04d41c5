#include "stages/script.h"

namespace {

/// Someone to protect: an armed killing object brings him down, and so does a blast close by.
class Stage_178_Player final : public Enermy {
public:
    void ManualDead() {
        SpillBloodAtHip(Object());
        GameOver(false);
    }

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (IsHurtObject(other) && CanDie() && IsArmed(other)) GameOver(false);
    }
};

REGISTER_COMPONENT(Stage_178_Player)

/// A switch slides the friend's platform aside; the shelf drops the charge to the floor; the charge's blast throws
/// what lies near it at the villain, and kills the friend if he still stands close by.
class Stage_178 final : public Component {
    static constexpr float kSlide = 4;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kHintDelay = 1.5f;
    static constexpr float kThrowReach = 5;
    static constexpr float kDeadlyReach = 3.5f;
    static constexpr Vec3 kBlastOffset{0, 1, -1};

    Ref<SwitchObject> FSwitch;
    Ref<SwitchObject> ShelveSwitch;
    Ref<TweenComponent> Switch;
    Ref<SceneObject> Platform;
    Ref<Stage_178_Player> Player;
    Ref<SwitchObject> Tnt;
    Ref<TweenComponent> Rot;
    Ref<TweenComponent> Pos;
    bool SwitchActive = false;
    FIELDS(FSwitch, ShelveSwitch, Switch, Platform, Player, Tnt, Rot, Pos, SwitchActive)

    void Enabled() override {
        ListenWhileEnabled(FSwitch->SwitchEvent, &Stage_178::MovePlatform);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_178::Explode);
        ListenWhileEnabled(ShelveSwitch->SwitchEvent, &Stage_178::ShelveBreak);
    }

    void MovePlatform() {
        if (ShelveSwitch && ShelveSwitch->Object()->IsActive()) HintIndicator::ShowAimByIndex(2);
        SwitchActive = true;
        Switch->PlayForward();
        Tween().LocalMoveX(Platform, Platform->LocalPosition().x - kSlide, kSlideSeconds).Linear();
        const Ref<SceneObject> player = Player->Object();
        Tween().LocalMoveX(player, player->LocalPosition().x - kSlide, kSlideSeconds).Linear();
    }

    void ShelveBreak() {
        if (!SwitchActive) return;
        After(kHintDelay, [] { HintIndicator::ShowAimByIndex(3); });
    }

    void Explode(bool, Ref<SceneObject> charge) {
        const Vec3 at = charge->Position();
        SpawnBlast(at + kBlastOffset, Object());
        charge->SetActive(false);
        if (glm::distance(at, Rot->Object()->Position()) < kThrowReach) {
            Rot->PlayForward();
            Pos->PlayForward();
        }
        if (glm::distance(at, Player->Object()->Position()) < kDeadlyReach) Player->ManualDead();
    }
};

REGISTER_COMPONENT(Stage_178)

}  // namespace
