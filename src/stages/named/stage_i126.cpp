#include "stages/script.h"

namespace {

/// A shot at the can starts a fire, and the villain runs from it into the lift, rides up a floor and steps out
/// there. A ball that hits him from the right knocks him four units to the left with a hop; where he lands is the
/// stage's own business.
class Stage_I126 final : public Singleton<Stage_I126> {
public:
    /// The ball has hit him.
    void Toss() {
        const Ref<SceneObject> body = E->Object();
        const Vec3 at = body->LocalPosition();
        Tween().LocalJump(body, {at.x - 4, 0, at.z}, 2.5f, 1, 0.75f);
    }

private:
    Ref<SwitchObject> Can;
    /// The lift's doors upstairs and downstairs: forward opens them, back closes them.
    Ref<TweenComponent> Top;
    Ref<TweenComponent> Bot;
    Ref<Enermy> E;
    Ref<SceneObject> Fire;
    Vec3 Force{};
    FIELDS(Can, Top, Bot, E, Fire, Force)

    static constexpr float kUpstairs = 6;
    static constexpr float kIntoLift = 3;

    void Enabled() override { ListenWhileEnabled(Can->SwitchEvent, &Stage_I126::FireUp); }

    void FireUp() { Start(RunToTheLift()); }

    Routine RunToTheLift() {
        const Ref<SceneObject> body = E->Object();
        Fire->SetActive(true);
        body->SetAngles({0, -90, 0});
        E->RunAnimation();
        co_await Tween().LocalMoveX(body, 0, body->LocalPosition().x * 0.5f).Linear();

        Bot->PlayForward();
        E->IdleAnimation();
        body->SetAngles({0, 0, 0});
        co_await Tween().Sequence().Interval(0.5f);

        E->RunAnimation();
        co_await Tween().LocalMoveZ(body, body->LocalPosition().z + kIntoLift, 0.75f).Linear();

        E->IdleAnimation();
        Bot->PlayBack();
        co_await Tween().Sequence().Interval(0.5f);

        const Vec3 at = body->LocalPosition();
        body->SetLocalPosition({at.x, kUpstairs, at.z});
        body->SetAngles({0, 180, 0});
        Top->PlayForward();
        co_await Tween().Sequence().Interval(0.5f);

        E->RunAnimation();
        co_await Tween().LocalMoveZ(body, body->LocalPosition().z - kIntoLift, 0.75f).Linear();

        E->IdleAnimation();
        Top->PlayBack();
    }
};

REGISTER_COMPONENT(Stage_I126)

/// The ball: the first time that it meets the villain from his right, it knocks him away.
class Stage_I126_Ball final : public Component {
    bool _checked = false;
    FIELDS(_checked)

    void CollisionEnter(const Collision& collision) override {
        const Ref<SceneObject> other = collision.object;
        if (!other || other->Tag() != "Player" || _checked) return;
        if (Object()->Position().x < other->Position().x) return;
        _checked = true;
        Stage_I126::Instance()->Toss();
    }
};

REGISTER_COMPONENT(Stage_I126_Ball)

}  // namespace
