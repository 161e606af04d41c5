#include "engine/visual/camera.h"
#include "stages/script.h"
#include "stages/shared/bleeding_ally.h"

namespace {

/// The villain: only what spills blood kills him, by touch or by blow.
class Stage_114_Enemy final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override { Struck(other->Object()); }
    void CollisionEnter(const Collision& hit) override { Struck(hit.object); }

    void Struck(Ref<SceneObject> other) {
        if (IsBloodyHurtObject(other) && CanDie()) GameClear(true);
    }
};

/// The girl.
class Stage_114_Player final : public BleedingAlly {};

/// The villain stands in the basket of a tethered balloon. Cut loose, it rises; the basket's bottom can be burst
/// under him, and the vent on top brings balloon and basket down again, sideways.
class Stage_114 final : public Component {
    static constexpr float kWideView = 65;
    static constexpr float kRise = 20;
    static constexpr float kRiseSeconds = 10;
    static constexpr float kFloorHeight = 7;
    static constexpr float kDrift = 3;
    static constexpr float kLandedY = 0.27f;
    static constexpr float kBalloonLandedY = 7.61f;
    /// Seconds a unit of the way down.
    static constexpr float kDescentPace = 0.2f;

    Ref<SwitchObject> FRope;
    Ref<SceneObject> Balloon;
    Ref<SceneObject> Enemy;
    Ref<SwitchObject> Basket;
    Ref<SceneObject> BasketBot;
    Ref<SceneObject> Floor;
    Ref<SwitchObject> Top;
    FIELDS(FRope, Balloon, Enemy, Basket, BasketBot, Floor, Top)

    bool _cutRope = false;
    bool _break = false;
    bool _drop = false;

    void Enabled() override {
        CameraObject()->Get<Camera>()->SetFieldOfView(kWideView);
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_114::CutRope);
        ListenWhileEnabled(Basket->SwitchEvent, &Stage_114::Drop);
        ListenWhileEnabled(Top->SwitchEvent, &Stage_114::DropBallon);
    }

    void CutRope() {
        if (!_break) {
            Tween().LocalMoveY(Enemy, Enemy->Position().y + kRise, kRiseSeconds).Linear();
            Tween().LocalMoveY(Balloon, Balloon->Position().y + kRise, kRiseSeconds).Linear();
            Show(Basket);
            // A bottom that was burst before the rope was cut is gone for good.
            if (BasketBot) Show(BasketBot);
            Show(Floor);
        }
        _cutRope = true;
    }

    void Drop(bool, Ref<SceneObject> basket) {
        if (_cutRope && _break) return;
        _drop = true;
        Hide(basket);
        BurstOrExplode(BasketBot);
        Tween().Kill(TransformOf(Enemy));
        Floor->SetActive(Enemy->Position().y >= kFloorHeight);
        Enemy->Get<RigidBody>()->SetKinematic(false);
    }

    void DropBallon() {
        _break = true;
        if (!_cutRope) return;
        if (!_drop) Tween().Kill(TransformOf(Enemy));
        Tween().Kill(TransformOf(Balloon));
        if (!_drop) Descend(Enemy, kLandedY);
        Descend(Balloon, kBalloonLandedY);
    }

    void Descend(Ref<SceneObject> object, float landedY) {
        const Vec3 at = object->Position();
        Tween().Move(object, {at.x + kDrift, landedY, at.z}, (at.y - landedY) * kDescentPace).Linear();
    }
};

REGISTER_COMPONENT(Stage_114_Enemy)
REGISTER_COMPONENT(Stage_114_Player)
REGISTER_COMPONENT(Stage_114)

}  // namespace
