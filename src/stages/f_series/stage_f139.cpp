#include "stages/script.h"
#include "stages/shared/charge_wind.h"

namespace {

/// Two storeys, each of two halves that a shot breaks, and two charges that the wind of a fan blows along them. The
/// lever starts the fan and, a little later, sends the villain walking across the ground floor. The charges and the
/// villain decide the stage themselves.
class Stage_F139 final : public Component {
    static constexpr float kWalkDelay = 2;
    static constexpr float kWalkTo = 3.5f;
    static constexpr float kWalkSeconds = 7;

    /// Shown with the lever.
    Ref<SceneObject> TopTrigger;
    Ref<SwitchObject> Level;
    Ref<TweenComponent> Fan;
    Ref<Enermy> E;
    Ref<SwitchObject> Tnt1, Tnt2;
    Ref<SwitchObject> FloorA, FloorB, FloorC, FloorD;
    Ref<BoxCollider> FloorTOp, FloorBot;
    FIELDS(TopTrigger, Level, Fan, E, Tnt1, Tnt2, FloorA, FloorB, FloorC, FloorD, FloorTOp, FloorBot)

    bool _a = false, _b = false, _c = false, _d = false;

    void Enabled() override {
        ListenWhileEnabled(Tnt1->SwitchEvent, &Stage_F139::Explode);
        ListenWhileEnabled(Tnt2->SwitchEvent, &Stage_F139::Explode);
        ListenWhileEnabled(Level->SwitchEvent, &Stage_F139::Switch);
        ListenWhileEnabled(FloorA->SwitchEvent, &Stage_F139::BreakA);
        ListenWhileEnabled(FloorB->SwitchEvent, &Stage_F139::BreakB);
        ListenWhileEnabled(FloorC->SwitchEvent, &Stage_F139::BreakC);
        ListenWhileEnabled(FloorD->SwitchEvent, &Stage_F139::BreakD);
    }

    void Explode(bool, Ref<SceneObject> charge) { charge->SetActive(false); }

    void Switch(bool, Ref<SceneObject> lever) {
        Fan->PlayForward();
        TopTrigger->SetActive(true);
        PlayTweenOn(lever);
        Tween().DelayedCall(kWalkDelay, [this] {
            Face(E, 90);
            E->WalkSAnimation();
            Tween().LocalMoveX(E, kWalkTo, kWalkSeconds).Linear().OnComplete([this] {
                Face(E, 180);
                E->IdleAnimation();
            });
        });
    }

    // What is left of a storey's floor after a half goes: the other half alone, or with both gone only the post
    // in the middle.

    void BreakA() {
        _a = true;
        Leave(FloorTOp, _b, {1.5f, 0, 0}, {0, 0, 0}, {1, 1, 1});
    }
    void BreakB() {
        _b = true;
        Leave(FloorTOp, _a, {-1.5f, 0, 0}, {0, 0, 0}, {1, 1, 1});
    }
    void BreakC() {
        _c = true;
        Leave(FloorBot, _d, {2, -2, 0}, {0, -2, 0}, {1, 5, 1});
    }
    void BreakD() {
        _d = true;
        Leave(FloorBot, _c, {-2, -2, 0}, {0, -2, 0}, {1, 5, 1});
    }

    static void Leave(Ref<BoxCollider> floor, bool otherBroken, Vec3 otherHalf, Vec3 post, Vec3 postSize) {
        if (otherBroken) {
            floor->SetCentre(post);
            floor->SetSize(postSize);
        } else {
            floor->SetCentre(otherHalf);
        }
    }
};

/// A wind zone, whose lever (if it has one) turns it on and off.
class Stage_F139_Trigger final : public ChargeWind {};

REGISTER_COMPONENT(Stage_F139)
REGISTER_COMPONENT(Stage_F139_Trigger)

}  // namespace
