/*
 * Runs two chains that meet only at the end of the stage. Each counted shot at the bag restarts a
 * routine that slides the bag, walks its owner after it and turns him. Separately, a per-frame
 * check watches one jug's local x and, once it is on the road, sends the first car found in the
 * crash window into a skid that brings the sign down. When that sequence ends it sets isEndStage,
 * after which shots at the bag are ignored.
 */
#include "framework/utility/scene_object_extension.h"
#include "stages/script.h"

namespace {

// Local x values: the jug is on the road past the first, and a car between the other two cannot miss it.
constexpr float kJugOnRoad = 4.5f;
// Both ends are exclusive: a car at local x -15 is hit, one at exactly -17 or -12 is not.
constexpr float kCrashFrom = -17;
constexpr float kCrashTo = -12;
constexpr float kJugAtRest = 6.5f;
constexpr float kWalkSpeed = 2.5f;
constexpr float kSkidSeconds = 0.4f;

/// Shots nudge a bag, and its owner with it, under a mall's sign. A jug that rolls into the road sends a car into the
/// sign's mast.
class KStage1 final : public Component {
    Ref<SwitchObject> bagObject;
    Ref<SwitchObject> galon1;
    Ref<SwitchObject> galon2;
    Ref<SwitchObject> galon3;
    /// Where a car skids to; it shares the cars' parent.
    Ref<SceneObject> TargetDirection;
    Ref<SceneObject> CheckCar1;
    Ref<SceneObject> CheckCar2;
    Ref<RotationTween> CheckCar1Rotate;
    Ref<RotationTween> CheckCar2Rotate;
    Ref<RotationTween> MallSignFall;
    Ref<PositionTween> MallSignMove;
    Ref<SceneObject> stopGallon2;
    Ref<SceneObject> stopAllGallon;
    Ref<ObjectMovement> chara;
    Ref<RotationTween> charaRotate;
    Curve hitCurve;
    Ref<SceneObject> leftHand;
    Ref<SceneObject> TirePile;
    FIELDS(bagObject, galon1, galon2, galon3, TargetDirection, CheckCar1, CheckCar2, CheckCar1Rotate, CheckCar2Rotate,
           MallSignFall, MallSignMove, stopGallon2, stopAllGallon, chara, charaRotate, hitCurve, leftHand, TirePile)

    bool stopCar = false;
    bool isEndStage = false;
    int ShootBagCount = 0;
    RoutineHandle bagCoro;

    void FirstActive() override {
        Listen(bagObject->SwitchEvent, &KStage1::SwitchObject_SwitchEvent);
        for (const Ref<SwitchObject> jug : {galon1, galon2, galon3}) {
            if (jug) Listen(jug->SwitchEvent, &KStage1::SwitchObject_SwitchEvent_Gallon);
        }
        Camera::Main()->SetFarPlane(150);
    }

    void SwitchObject_SwitchEvent(bool, Ref<SceneObject> bag) {
        if (isEndStage) return;
        ++ShootBagCount;
        charaRotate->SetEnabled(false);
        // A shot during an earlier slide or walk cancels that routine, so the count read later in
        // a routine is still that of its own shot.
        bagCoro.Stop();
        bagCoro = Start(DelayFollowBag(bag));
    }

    Routine DelayFollowBag(Ref<SceneObject> bag) {
        if (ShootBagCount == 1) HintIndicator::ShowAimByIndex(2);
        if (ShootBagCount == 2 && TirePile) HintIndicator::ShowAimByIndex(3);
        const Vec3 place = bag->LocalPosition() + Vec3{1.5f, 0, 0};
        PositionTween::Begin(bag, 0.2f, place);
        co_await Seconds(0.2f);

        // He stops 0.55 short of the bag's new place: a bag at local x 2 slides to 3.5 and he
        // heads for 2.95. The wait grows with the distance, so 1 unit gives 1 / 2.5 + 0.3 = 0.7 s.
        const Vec3 beside = place - Vec3{0.55f, 0, 0};
        chara->UpdateTargetPos(beside);
        chara->ActiveMove();
        co_await Seconds(Distance(beside, chara->Object()->Position()) / kWalkSpeed + 0.3f);

        charaRotate->Replay();
        // The first shot ends with the turn; from the second on, the routine waits the turn out
        // and the bag then moves with his hand.
        if (ShootBagCount < 2) co_return;
        co_await Seconds(charaRotate->Duration());
        bag->SetParent(leftHand);
    }

    void SwitchObject_SwitchEvent_Gallon() { Show(stopAllGallon); }

    void Frame() override {
        if (!galon1) return;
        const float jugX = galon1->Object()->LocalPosition().x;
        if (jugX <= kJugOnRoad) return;
        CrashIfDue(CheckCar1, CheckCar1Rotate, CheckCar2);
        CrashIfDue(CheckCar2, CheckCar2Rotate, CheckCar1);
        if (jugX > kJugAtRest) Show(stopGallon2);
    }

    void CrashIfDue(Ref<SceneObject> car, Ref<RotationTween> spin, Ref<SceneObject> otherCar) {
        const float x = car->LocalPosition().x;
        // The latch allows a single crash. With both cars in the window CheckCar1 wins, being
        // tested first.
        if (stopCar || x <= kCrashFrom || x >= kCrashTo) return;
        stopCar = true;
        if (const Ref<PositionTween> drive = otherCar->Get<PositionTween>()) drive->SetEnabled(false);
        Start(StartAccidence(car, spin));
    }

    // The end flag goes up 0.4 + 0.5 = 0.9 s after the crash starts, so the bag still answers
    // shots until then.
    Routine StartAccidence(Ref<SceneObject> car, Ref<RotationTween> spin) {
        spin->SetEnabled(true);
        // This takes over the tween that was driving the car.
        PositionTween::Begin(car, kSkidSeconds, TargetDirection->LocalPosition())->SetCurve(hitCurve);
        co_await Seconds(kSkidSeconds);
        MallSignFall->PlayForward();
        MallSignMove->PlayForward();
        co_await Seconds(0.5f);
        isEndStage = true;
    }

    /// Makes the fallen sign safe to walk into.
    void RemoveHurtObject() {
        const Ref<SceneObject> sign = MallSignFall;
        SceneObjectExtension::SetLayerInChildren(sign, 0);
        DestroyComponent(sign->GetInChildren<HurtObject>());
    }
    CALLS(RemoveHurtObject)
};

REGISTER_COMPONENT(KStage1)

}  // namespace
