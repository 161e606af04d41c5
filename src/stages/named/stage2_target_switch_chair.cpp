/*
 * Turns each broken chair into walks for the villains, and the walks into a win or a loss. A break
 * handler sets its chair's flag and picks a path or an exit from the other two flags; because a
 * chair can break during a walk, the arrival handler reads the flags again before the villain
 * sits, goes on or leaves. Sit records the chair in his state, which tells later handlers who was
 * seated there. Two deaths win after a delay, while an exit marked Lose loses when its tween ends.
 */
#include "stages/script.h"

namespace {

/// Three chairs in a row, a villain on each end one, and a weight under a balloon. A shot breaks a chair: whoever
/// sits on it, or reaches it, walks on to the next whole chair the way that he is going, and off when there is
/// none. Only the middle chair can seat both; a shot at the balloon drops the weight.
class Stage2TargetSwitchChair final : public Component {
public:
    enum class TargetState { SittingOnChairA, SittingOnChairB, SittingOnChairC, Moving };

private:
    /// Starts on chair C and heads for chair A.
    Ref<Animator> Target1;
    /// Starts on chair A and heads for chair C.
    Ref<Animator> Target2;
    Ref<SwitchObject> ChairA;
    Ref<SwitchObject> ChairB;
    Ref<SwitchObject> ChairC;
    // The direct path from C to A, taken when B is already broken as Target1 sets out; with B
    // whole he takes the path to B and, if need be, PathChairBToChairA from there.
    Ref<SceneObject> PathToChairATarget1;
    Ref<SceneObject> PathToChairBTarget1;
    Ref<SceneObject> PathChairBToChairA;
    Ref<SceneObject> PathToChairBTarget2;
    Ref<SceneObject> PathToChairCTarget2;
    Ref<SceneObject> PathChairBToCharC;
    TargetState Target1State = TargetState::SittingOnChairC;
    TargetState Target2State = TargetState::SittingOnChairA;
    Ref<SceneObject> Target1DesiredPos;
    Ref<SceneObject> Target2DesiredPos;
    bool IsChairABroke = false;
    bool IsChairBBroke = false;
    bool IsChairCBroke = false;
    Ref<SwitchObject> BalloonSwitch;
    Ref<RigidBody> HurtRigid;
    int TotalTargetDead = 0;
    FIELDS(Target1, Target2, ChairA, ChairB, ChairC, PathToChairATarget1, PathToChairBTarget1, PathChairBToChairA,
           PathToChairBTarget2, PathToChairCTarget2, PathChairBToCharC, Target1State, Target2State, Target1DesiredPos,
           Target2DesiredPos, IsChairABroke, IsChairBBroke, IsChairCBroke, BalloonSwitch, HurtRigid, TotalTargetDead)

    static constexpr int kTarget1Sits = 5;
    static constexpr int kTarget2Sits = 1;
    static constexpr int kWalks = 2;
    static constexpr float kWalkSpeed = 2;

    enum class Outcome { None, Lose };

    void Enabled() override {
        ListenWhileEnabled(ChairA->SwitchEvent, &Stage2TargetSwitchChair::ChairABroke);
        ListenWhileEnabled(ChairB->SwitchEvent, &Stage2TargetSwitchChair::ChairBBroke);
        ListenWhileEnabled(ChairC->SwitchEvent, &Stage2TargetSwitchChair::ChairCBroke);
        ListenWhileEnabled(BalloonSwitch->SwitchEvent, &Stage2TargetSwitchChair::BalloonSwitchActive);
        ListenWhileEnabled(Target1->Get<Enermy>()->OnDead, &Stage2TargetSwitchChair::TargetDead);
        ListenWhileEnabled(Target2->Get<Enermy>()->OnDead, &Stage2TargetSwitchChair::TargetDead);
    }

    void FirstActive() override {
        StrikePose(Target1->Object(), kTarget1Sits);
        StrikePose(Target2->Object(), kTarget2Sits);
    }

    Ref<ObjectMovement> MoveTargetTo(Ref<Animator> target, Ref<SceneObject> pathParent) {
        // Resetting MoveDone here, before WalkAlong listens to it, clears the handler of an
        // earlier leg without touching the new one.
        const Ref<ObjectMovement> movement = target->Get<ObjectMovement>();
        movement->ResetMoveDoneEvent();
        // With his Animator off he gets speed 0 instead of 2.
        movement->SetPathManual(pathParent, target->IsEnabled() ? kWalkSpeed : 0);
        movement->MovePathManual();
        StrikePose(target->Object(), kWalks);
        return movement;
    }

    void WalkAlong(Ref<Animator> target, Ref<SceneObject> path, std::function<void()> arrived) {
        Listen(MoveTargetTo(target, path)->MoveDone, std::move(arrived));
    }

    // Moves him by dx from where he now stands, turning him at the same time. 10 in 5 s is 2 a
    // second, the same as kWalkSpeed; 15 in 7 s is about 2.1.
    void WalkOff(Ref<Animator> target, float dx, float seconds, Outcome outcome) {
        const Ref<SceneObject> body = target->Object();
        Tween().LocalRotate(body, {0, dx > 0 ? 90.0f : -90.0f, 0}, 0.5f).Linear();
        const TweenHandle walk = Tween().LocalMove(body, body->LocalPosition() + Vec3{dx, 0, 0}, seconds).Linear();
        if (outcome == Outcome::Lose) walk.OnComplete([this] { Target2MoveOutComplete(); });
    }

    void Sit(Ref<Animator> target, TargetState& state, TargetState chair, int pose) {
        state = chair;
        StrikePose(target->Object(), pose);
    }

    void ChairABroke() {
        const TargetState was = Target1State;
        IsChairABroke = true;
        // Target1 sits on A only after C and B have broken, so the next branch sends Target2 off
        // with Lose in the same call; None here avoids a second loss.
        if (was == TargetState::SittingOnChairA) {
            StrikePose(Target1->Object(), kWalks);
            WalkOff(Target1, -10, 5, Outcome::None);
        }
        if (IsChairBBroke && IsChairCBroke) {
            WalkOff(Target2, -10, 5, Outcome::Lose);
            StrikePose(Target2->Object(), kWalks);
        } else if (IsChairBBroke) {
            Target2State = TargetState::Moving;
            WalkAlong(Target2, PathToChairCTarget2, [this] {
                if (!IsChairCBroke) {
                    Sit(Target2, Target2State, TargetState::SittingOnChairC, kTarget2Sits);
                } else {
                    WalkOff(Target2, 10, 5, Outcome::Lose);
                }
            });
        } else {
            // Target2 leaves A only through this handler, so the first break of A finds him there.
            // His state stays SittingOnChairA on this leg: if B breaks meanwhile, ChairBBroke
            // passes him over and this arrival handler sends him on.
            WalkAlong(Target2, PathToChairBTarget2, [this] {
                if (IsChairBBroke) {
                    CheckChairCBrokeForTarget2(false);
                } else {
                    Sit(Target2, Target2State, TargetState::SittingOnChairB, kTarget2Sits);
                }
            });
        }
    }

    void ChairCBroke() {
        const TargetState was = Target2State;
        IsChairCBroke = true;
        // Target2 sits on C only once A and B are gone, so it is Target1's exit below that brings
        // the loss.
        if (was == TargetState::SittingOnChairC) {
            StrikePose(Target2->Object(), kWalks);
            WalkOff(Target2, 10, 5, Outcome::None);
        }
        if (IsChairABroke && IsChairBBroke) {
            WalkOff(Target1, 10, 5, Outcome::Lose);
            StrikePose(Target1->Object(), kWalks);
        } else if (IsChairBBroke) {
            Target1State = TargetState::Moving;
            WalkAlong(Target1, PathToChairATarget1, [this] {
                if (!IsChairABroke) {
                    Sit(Target1, Target1State, TargetState::SittingOnChairA, kTarget1Sits);
                } else {
                    // A can only have broken after B and C here, and that break already sent
                    // Target2 off with Lose.
                    WalkOff(Target1, -10, 5, Outcome::None);
                }
            });
        } else {
            WalkAlong(Target1, PathToChairBTarget1, [this] {
                if (IsChairBBroke) {
                    CheckChairABrokeForTarget1(false);
                } else {
                    Sit(Target1, Target1State, TargetState::SittingOnChairB, kTarget1Sits);
                }
            });
        }
    }

    void ChairBBroke() {
        IsChairBBroke = true;
        // A line that this stage has always logged; it stays.
        Log::Debug("{} - {}", NameOf(Target1State), NameOf(Target2State));
        // Both can be on B at once, when A and C are gone, so these are two separate tests:
        // Target1 then leaves to the right and Target2 to the left.
        if (Target1State == TargetState::SittingOnChairB) CheckChairABrokeForTarget1(true);
        if (Target2State == TargetState::SittingOnChairB) CheckChairCBrokeForTarget2(true);
    }

    // shouldMove is true when B broke under him and false when he arrived to find it broken. In
    // the second case he is already in the walking pose, so it is not struck again.
    void CheckChairABrokeForTarget1(bool shouldMove) {
        if (!IsChairABroke) {
            Target1State = TargetState::Moving;
            WalkAlong(Target1, PathChairBToChairA, [this, shouldMove] {
                if (!IsChairABroke) {
                    Sit(Target1, Target1State, TargetState::SittingOnChairA, kTarget1Sits);
                } else if (shouldMove) {
                    StrikePose(Target1->Object(), kWalks);
                    WalkOff(Target1, -10, 5, Outcome::None);
                }
            });
            return;
        }
        if (shouldMove) StrikePose(Target1->Object(), kWalks);
        WalkOff(Target1, 15, 7, Outcome::None);
    }

    void CheckChairCBrokeForTarget2(bool shouldMove) {
        if (!IsChairCBroke) {
            Target2State = TargetState::Moving;
            WalkAlong(Target2, PathChairBToCharC, [this, shouldMove] {
                if (!IsChairCBroke) {
                    Sit(Target2, Target2State, TargetState::SittingOnChairC, kTarget2Sits);
                } else if (shouldMove) {
                    StrikePose(Target2->Object(), kWalks);
                    WalkOff(Target2, 10, 5, Outcome::Lose);
                }
            });
            return;
        }
        if (shouldMove) StrikePose(Target2->Object(), kWalks);
        // With C gone as well he turns back the way he came: -15 takes him left over 7 s, and the
        // loss follows at the end.
        WalkOff(Target2, -15, 7, Outcome::Lose);
    }

    void Target2MoveOutComplete() { Lose(); }

    void BalloonSwitchActive() {
        // Detached before physics takes over, so the weight no longer rides with its old parent
        // while it falls.
        const Ref<SceneObject> weight = HurtRigid->Object();
        weight->SetParent(nullptr);
        HurtRigid->SetKinematic(false);
    }

    void TargetDead() {
        // Both villains share this count: the first death makes it 1 and returns, the second makes
        // it 2 and starts the 2 s wait before the win.
        if (++TotalTargetDead < 2) return;
        Start(ExtensionComponent::DelayAction(this, 2, [] { Win(); }));
    }

    static std::string_view NameOf(TargetState state) {
        switch (state) {
            case TargetState::SittingOnChairA: return "SittingOnChairA";
            case TargetState::SittingOnChairB: return "SittingOnChairB";
            case TargetState::SittingOnChairC: return "SittingOnChairC";
            case TargetState::Moving: return "Moving";
        }
        return "";
    }
};

REGISTER_COMPONENT(Stage2TargetSwitchChair)

}  // namespace
