#include "stages/script.h"

namespace {

/// Balls hang on ropes; the ropes and the falling balls do the work, and the script only names them.
class Stage241 final : public Component {
    List<Ref<SwitchObject>> switchRopes;
    List<Ref<RopeLine>> ropes;
    List<Ref<SceneObject>> balls;
    FIELDS(switchRopes, ropes, balls)
};

/// Without a target: the floor that numbers the balls ("ball1", "ball2"...) in the order in which they land. With
/// one: a trigger that throws the third ball there.
class Floor241 final : public Component {
    static constexpr Vec3 kAboveTarget{0, 1.2f, 0};
    static constexpr float kThrowPower = 0.1f;
    static constexpr float kThrowSeconds = 1.25f;
    static constexpr Vec3 kTurn{0, 0, 360};

    Ref<SceneObject> target;
    bool isShouldAddForced = true;
    int ballCount = 0;
    List<Ref<SceneObject>> impactCollisions;
    FIELDS(isShouldAddForced, ballCount, impactCollisions)
    OPTIONAL_FIELDS(target)

    void CollisionEnter(const Collision& collision) override {
        if (target) return;
        const Ref<SceneObject> ball = collision.object;
        if (ball->Name() != "tnt" || std::ranges::find(impactCollisions, ball) != impactCollisions.end()) return;
        ++ballCount;
        impactCollisions.push_back(ball);
        ball->SetName("ball" + std::to_string(ballCount));
    }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> ball = other->Object();
        if (!target || ball->Name() != "ball3" || !isShouldAddForced) return;
        isShouldAddForced = false;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Jump(ball, target->Position() + kAboveTarget, kThrowPower, 1, kThrowSeconds).Linear())
            .Join(Tween().LocalRotate(ball, kTurn, kThrowSeconds, Turn::AboutOwnAxes).Linear());
    }
};

REGISTER_COMPONENT(Stage241)
REGISTER_COMPONENT(Floor241)

}  // namespace
