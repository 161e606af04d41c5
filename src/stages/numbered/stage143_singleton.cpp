/*
 * Each switch turns its own handle and starts one movement, and two trigger handlers watch what
 * the saw touches. They share one flag, set when the woman is hit and read when the man is hit, so
 * the order of the two hits decides the outcome.
 */
#include "blocks/characters/grounding.h"
#include "blocks/movement/custom_follow.h"
#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// The first switch lifts the woman's floor, the second sends the saw along its rail. Only a saw that has cut her
/// on its way and then reaches him wins the stage, 2 s after it gets him.
class Stage143Singleton final : public Singleton<Stage143Singleton> {
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr float kWinDelay = 2;

    Ref<TouchableObject> _switch1;
    Ref<TouchableObject> _switch2;
    Ref<SceneObject> _girlFloor;
    Ref<SceneObject> _girlFloorTarget;
    Ref<CustomCollisionHandle> _girlTarget;
    Ref<CustomCollisionHandle> _boyTarget;
    Ref<SceneObject> _saw;
    bool _isGirlBeHit = false;
    FIELDS(_switch1, _switch2, _girlFloor, _girlFloorTarget, _girlTarget, _boyTarget, _saw, _isGirlBeHit)

    void FirstActive() override {
        _switch1->onTouchEvent.Set(this, &Stage143Singleton::Switch1_Touched);
        _switch2->onTouchEvent.Set(this, &Stage143Singleton::Switch2_Touched);
        _girlTarget->onTriggerEnterEvent.Set(this, &Stage143Singleton::OnGirlBeHit);
        _boyTarget->onTriggerEnterEvent.Set(this, &Stage143Singleton::OnBoyBeHit);
    }

    static void TurnHandle(Ref<TouchableObject> lever) {
        // A lever with no rotation tween among its children just doesn't turn; its floor or saw
        // still moves.
        if (const auto turn = lever->Object()->GetInChildren<RotationTween>(Search::All)) turn->SetEnabled(true);
    }

    void Switch1_Touched() {
        TurnHandle(_switch1);
        MoveGirlFloor();
    }

    void Switch2_Touched() {
        TurnHandle(_switch2);
        MoveSaw();
    }

    // Only the height is taken from the target, so the floor keeps its own x and z.
    void MoveGirlFloor() { Tween().MoveY(_girlFloor, _girlFloorTarget->Position().y, kLiftSeconds).Keyed(TweenKey{}); }

    void MoveSaw() { _saw->Get<PositionTween>()->SetEnabled(true); }

    void OnGirlBeHit(Ref<Collider> other, Ref<SceneObject>) {
        // Other colliders also enter this trigger; only those on the hurt layer count as a hit.
        if (other->Object()->Layer() != Layers::HURT_OBJECT) return;
        _isGirlBeHit = true;
        _girlTarget->Object()->Get<CustomFollow>()->SetEnabled(false);
    }

    void OnBoyBeHit(Ref<Collider> other, Ref<SceneObject>) {
        if (other->Object()->Layer() != Layers::HURT_OBJECT) return;
        const Ref<SceneObject> boy = _boyTarget->Object();
        boy->Get<EnemyDropToFloor>()->SetEnabled(false);
        // His drop is switched off by the hit in either case, but without the earlier hit on her
        // nothing more happens.
        if (!_isGirlBeHit) return;
        boy->Get<Enermy>()->GameClear(false);
        // Unscaled, so the 2 s pass in real time even if the game is slowed.
        Tween().DelayedCall(kWinDelay, [] { Win(); }).Unscaled().Keyed(this);
    }
};

REGISTER_COMPONENT(Stage143Singleton)

}  // namespace
