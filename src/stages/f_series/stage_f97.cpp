#include "stages/script.h"

namespace {

/// Rocks dropped onto a balance lift a cage by a rope. The second lets out a cow, which charges the pillar that the
/// target stands on.
class Stage_F97 final : public Singleton<Stage_F97> {
public:
    void UpdateCount() {
        ++_count;
        const Ref<SceneObject> cage = Cell;
        Tween().Kill(TransformOf(cage));
        if (_count < 2) {
            Tween().LocalMoveY(cage, _y - kHalfLift, 0.5f).Linear();
            return;
        }
        Block->SetActive(false);
        Tween().LocalMoveY(cage, _y, 0.5f).Linear();
        After(0.25f, [this] {
            Cow->SetBool("isRunning", true);
            const Ref<SceneObject> cow = Cow->Object();
            Tween().LocalMoveX(cow, cow->Position().x - kCowCharge, 0.9f).Linear().OnComplete([this] {
                Cow->SetBool("isRunning", false);
                Break();
            });
        });
    }

private:
    /// The cage rises this far in all; the first rock lifts it half way.
    static constexpr float kFullLift = 4;
    static constexpr float kHalfLift = 2;
    static constexpr float kCowCharge = 4.5f;
    /// Seconds of fall for each unit of height.
    static constexpr float kFallSecondsPerUnit = 0.075f;

    Ref<SwitchObject> Rock1;
    Ref<SwitchObject> Rock2;
    List<Ref<SwitchObject>> Rocks;
    Ref<SceneObject> Block;
    Ref<SceneObject> Cell;
    Ref<SceneObject> Pillar;
    List<Ref<SceneObject>> PillarChild;
    List<Ref<RigidBody>> Gems;
    Ref<SceneObject> Enemy;
    Ref<Animator> Cow;
    FIELDS(Rock1, Rock2, Rocks, Block, Cell, Pillar, PillarChild, Gems, Enemy, Cow)

    int _count = 0;
    /// The cage's local y when fully lifted.
    float _y = 0;

    void Enabled() override {
        _y = Cell->LocalPosition().y + kFullLift;
        ListenWhileEnabled(Rock1->SwitchEvent, &Stage_F97::DropRock);
        ListenWhileEnabled(Rock2->SwitchEvent, &Stage_F97::DropRock);
        ListenToSwitches(this, Rocks, &Stage_F97::DropRock);
    }

    void DropRock(bool, Ref<SceneObject> rock) { rock->Get<RigidBody>()->SetKinematic(false); }

    void Break() {
        Pillar->SetActive(false);
        for (const Ref<RigidBody> gem : Gems) {
            if (gem) gem->SetKinematic(false);
        }
        for (const Ref<SwitchObject> rock : Rocks) {
            if (rock) rock->Get<RigidBody>()->SetKinematic(false);
        }
        for (const Ref<SceneObject> piece : PillarChild) BurstOrExplode(piece);
        const float height = Enemy->LocalPosition().y;
        Tween().LocalMoveY(Enemy, 0, height * kFallSecondsPerUnit).Linear().OnComplete([this] {
            Enemy->Get<Enermy>()->GameClear(true);
        });
    }
};

/// A rock that counts once, when it first lands on the balance.
class Stage_F97_Rock final : public Component {
    bool _contact = false;

    void CollisionEnter(const Collision& collision) override {
        if (_contact || !collision.object->NameContains("Balance")) return;
        _contact = true;
        Stage_F97::Instance()->UpdateCount();
    }
};

REGISTER_COMPONENT(Stage_F97)
REGISTER_COMPONENT(Stage_F97_Rock)

}  // namespace
