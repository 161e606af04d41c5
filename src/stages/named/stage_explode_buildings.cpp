#include "engine/animation/animator.h"
#include "stages/script.h"

namespace {

/// Two buildings side by side, the villain in the first. Every barrel that goes off brings the second one down; once a
/// barrel has dropped into the gap between them, the first two barrels bring down his as well.
class StageExplodeBuildings final : public Component {
public:
    bool canExplodeAllBuildings = false;

private:
    static constexpr Vec3 kBlastOffset{0, 0, -1};
    static constexpr float kCollapse = 0.3f;
    static constexpr float kSpinDrag = 2;
    static constexpr float kBleeds = 0.6f;
    static constexpr float kWinDelay = 1;

    List<Ref<SceneObject>> building1List;
    List<Ref<SceneObject>> building2List;
    Ref<SwitchObject> barrel1;
    Ref<SwitchObject> barrel2;
    Ref<SwitchObject> barrel3;
    Ref<Animator> enemyAnimator;
    FIELDS(building1List, building2List, barrel1, barrel2, barrel3, enemyAnimator)

    void Enabled() override {
        canExplodeAllBuildings = false;
        ListenWhileEnabled(barrel1->SwitchEvent, &StageExplodeBuildings::OnTriggerBarrel);
        ListenWhileEnabled(barrel2->SwitchEvent, &StageExplodeBuildings::OnTriggerBarrel);
        ListenWhileEnabled(barrel3->SwitchEvent, &StageExplodeBuildings::BarelExplose);
    }

    static void ExplodeBuilding(const std::vector<Ref<SceneObject>>& list) {
        for (const Ref<SceneObject> piece : list) {
            if (piece) Fracture::Explode(piece);
        }
    }

    void Blast(Ref<SceneObject> barrel) { SpawnBlast(barrel->Position() + kBlastOffset, Object()->Parent()); }

    void BarelExplose(bool, Ref<SceneObject> barrel) {
        ExplodeBuilding(building2List);
        Blast(barrel);
    }

    void OnTriggerBarrel(bool, Ref<SceneObject> barrel) {
        Blast(barrel);
        ExplodeBuilding(building2List);
        if (canExplodeAllBuildings) Start(C_OnBuilding1Exploded());
    }

    Routine C_OnBuilding1Exploded() {
        ExplodeBuilding(building1List);
        co_await Seconds(kCollapse);
        enemyAnimator->SetEnabled(false);
        const Ref<SceneObject> target = enemyAnimator->Object();
        if (const Ref<Enermy> enemy = target->Get<Enermy>(); enemy && enemy->BloodNumber-- >= 1) {
            for (const Ref<RigidBody> body : target->GetAllInChildren<RigidBody>()) {
                body->SetVelocity({});
                body->SetSpin({});
                body->SetSpinDrag(kSpinDrag);
            }
            enemy->GameClear(false);
            const Ref<SceneObject> blood = SpillBloodBesideHip(enemy);
            blood->SetActive(false);
            co_await Seconds(kBleeds);
            if (blood) blood->SetActive(true);
        }
        co_await Seconds(kWinDelay);
        Win();
    }
};

/// The gap between the two buildings: a barrel that drops into it lets the blast take both.
class MiddlePoint final : public Component {
    Ref<StageExplodeBuildings> stageExplodeBuildings;
    FIELDS(stageExplodeBuildings)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("barrel")) stageExplodeBuildings->canExplodeAllBuildings = true;
    }
};

REGISTER_COMPONENT(StageExplodeBuildings)
REGISTER_COMPONENT(MiddlePoint)

}  // namespace
