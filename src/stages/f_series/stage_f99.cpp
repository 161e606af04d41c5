#include "stages/script.h"

namespace {

/// Whether what came into a trigger is one of the hanging men: his root, with a body and a character. A limb or a
/// fragment is neither, and is left alone.
Ref<Enermy> HangingManOf(Ref<Collider> other) {
    const Ref<SceneObject> entrant = other->Object();
    if (!entrant->Get<RigidBody>()) return {};
    return entrant->Get<Enermy>();
}

/// On the sliding platform: the first man to land on it is caught, and the platform stops where it is.
class Stage_F99_Platform final : public Component {
    static constexpr float kStandAbove = 0.25f;

    void TriggerEnter(Ref<Collider> other) override {
        if (!HangingManOf(other)) return;
        const Ref<SceneObject> man = other->Object();
        man->Get<RigidBody>()->SetKinematic(true);
        const Vec3 at = man->Position();
        man->SetPosition({at.x, Object()->Position().y + kStandAbove, at.z});
        if (const Ref<TweenComponent> slide = Get<TweenComponent>()) DestroyComponent(slide);
    }
};

/// On the floor: a man who lands on it and is still alive a second later runs off. He who runs left gets away.
class Stage_f99_Bottom final : public Component {
    static constexpr float kRun = 5;
    static constexpr float kRunSeconds = 1.25f;

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<Enermy> man = HangingManOf(other);
        if (!man) return;
        const Ref<SceneObject> body = other->Object();
        body->Get<RigidBody>()->SetKinematic(true);
        const Vec3 at = body->Position();
        body->SetPosition({at.x, Object()->Position().y + Object()->LocalScale().y * 0.5f, at.z});
        const bool getsAway = body->Tag() == "Player";
        After(1, [this, man, body, getsAway] {
            const Ref<Animator> animator = man->AnimatorSelf();
            if (!IsActive(animator->Object()) || !animator->IsEnabled()) return;
            man->RunAnimation();
            body->SetAngles({0, getsAway ? -90.0f : 90.0f, 0});
            const float to = body->LocalPosition().x + (getsAway ? -kRun : kRun);
            TweenHandle run = Tween().LocalMoveX(body, to, kRunSeconds).Eased(Ease::Linear);
            if (getsAway) run.OnComplete([man] { man->GameOverWithoutDeath(); });
        });
    }
};

/// Two men hang from a rope over a floor that a switch heats. The lever slides a platform under them; cutting the
/// rope drops both.
class Stage_F99 final : public Component {
    static constexpr float kHurtAfter = 2.5f;

    Ref<SwitchObject> Level;
    Ref<SwitchObject> Switch;
    Ref<SwitchObject> Frope;
    Ref<TweenComponent> Platform;
    Ref<RopeLine> Rope;
    Ref<SceneObject> Bottom;
    Ref<RigidBody> Player1;
    Ref<RigidBody> Player2;
    Ref<TweenComponent> Floor;
    Ref<SceneObject> Fire;
    Ref<SceneObject> Hurt;
    FIELDS(Level, Switch, Frope, Rope, Bottom, Player1, Player2, Floor, Fire, Hurt)
    OPTIONAL_FIELDS(Platform)

    void Enabled() override {
        ListenWhileEnabled(Frope->SwitchEvent, &Stage_F99::CutRope);
        ListenWhileEnabled(Level->SwitchEvent, &Stage_F99::Move);
        ListenWhileEnabled(Switch->SwitchEvent, &Stage_F99::HeatUp);
    }

    void Move() {
        PlayTweenOn(Level->Object());
        if (Platform) Platform->PlayForward();
    }

    void HeatUp(bool, Ref<SceneObject> heater) {
        if (const Ref<ColorTween> glow = heater->GetInChildren<ColorTween>(Search::All)) glow->PlayForward();
        Floor->PlayForward();
        Show(Fire);
        After(kHurtAfter, [this] { Show(Hurt); });
    }

    void CutRope() {
        for (const Ref<RigidBody> man : {Player1, Player2}) {
            man->SetFrozen(Freeze::Z);
            man->SetGravity(true);
        }
        for (const int held : {2, 3}) Rope->Attachment(held)->SetEnabled(false);
        for (const Ref<RigidBody> man : {Player1, Player2}) DetachFromRopes(man);
    }
};

REGISTER_COMPONENT(Stage_F99_Platform)
REGISTER_COMPONENT(Stage_f99_Bottom)
REGISTER_COMPONENT(Stage_F99)

}  // namespace
