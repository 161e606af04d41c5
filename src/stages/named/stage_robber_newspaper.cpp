/*
 * Splits the stage between two components that never call each other. StageRobberNewspaper turns
 * the switches into movement and props, and EnemyNewspaperStage ends the stage from what the
 * robber's trigger touches. The robber sets off only after the victim has reached his refuge,
 * which leaves the player that long to spill the newspapers ahead of him.
 */
#include "stages/script.h"

namespace {

/// On the robber: what he runs into first decides the stage.
class EnemyNewspaperStage final : public Component {
    void TriggerEnter(Ref<Collider> other) override {
        const std::string& name = other->Object()->Name();
        // Both objects are matched by their exact names, so renaming one in the scene silently
        // disables its ending.
        if (name == "Newspapers") Slip();
        if (name == "Brief") Start(C_OnTriggerBrief(other));
    }

    void Slip() {
        // Has to come before the jump and the turn below, which are tweens on the same transform
        // and would be killed with the rest.
        Tween().Kill(TransformOf(Object()));
        Get<Animator>()->SetFloat("Speed_f", 0);
        Get<Enermy>()->ManualCallDead();
        const Vec3 here = Object()->Position();
        Tween().LocalJump(Object(), {here.x + 1, 0.2f, here.z}, 0.2f, 1, 0.5f);
        Tween().LocalRotate(Object(), {-90, 90, 0}, 0.5f).OnComplete([this] {
            Get<Animator>()->SetEnabled(false);
            Win();
        });
    }

    Routine C_OnTriggerBrief(Ref<SceneObject> briefcase) {
        briefcase->SetParent(Object());
        briefcase->SetLocalPosition({-0.65f, 0.25f, 0});
        Tween().LocalRotate(briefcase, {0, 90, 0}, 0.15f);
        co_await Seconds(2);
        Lose();
    }
};

/// A robber waits for a briefcase to be left alone. A burst hydrant drives its owner off, and spilt newspapers trip
/// the robber on his way to it.
class StageRobberNewspaper final : public Component {
    static constexpr float kRefugeX = -10;
    static constexpr float kFleeSpeed = 3;

    Ref<SwitchObject> hydrant;
    Ref<SwitchObject> newspaperCase;
    Ref<SceneObject> enemy;
    Ref<SceneObject> victim;
    Ref<SceneObject> newspapers;
    FIELDS(hydrant, newspaperCase, enemy, victim, newspapers)

    void Enabled() override {
        ListenWhileEnabled(hydrant->SwitchEvent, &StageRobberNewspaper::TriggerHydrant);
        ListenWhileEnabled(newspaperCase->SwitchEvent, &StageRobberNewspaper::TriggerNewspaperCase);
    }

    void TriggerHydrant() {
        Fracture::Explode(hydrant);
        Start(ClearTheStreet());
    }

    Routine ClearTheStreet() {
        AnimatorOf(victim)->SetFloat("Speed_f", 1);
        co_await Tween().LocalRotate(victim, {0, -90, 0}, 0.25f);
        // BySpeed makes the last number units per second: from x = -1 the victim covers 9 units,
        // at 3 a second. The robber's start waits for this to end.
        co_await Tween().MoveX(victim, kRefugeX, kFleeSpeed).BySpeed().Eased(Ease::InSine);
        AnimatorOf(enemy)->SetFloat("Speed_f", 1);
        enemy->Get<PathTween>()->Play();
    }

    void TriggerNewspaperCase() { Show(newspapers); }
};

REGISTER_COMPONENT(EnemyNewspaperStage)
REGISTER_COMPONENT(StageRobberNewspaper)

}  // namespace
