/*
 * Moves a queue up one place at a time in a loop between CheckOut and TargetMoveDone: the first
 * sends the front person along the till path, the second removes him on arrival, sorts the rest
 * again and starts the next round. ShouldMove breaks the loop and is cleared by a death or the
 * broken till. Deaths only raise counters, which CheckGameEnd reads after a delay that each new
 * death restarts.
 */
#include "blocks/characters/ally_human.h"
#include "stages/script.h"

namespace {

/// A line of shoppers passes the till one by one, the villain (tagged "Player") among them. The saw over the shelf
/// sinks when its controller is shot, and breaking the till stops the line. Won 1.5 s after the last death if that
/// was the villain alone; lost if a shopper dies, or if the villain gets through the till.
class StageSawAtShelfCheckOut final : public Component {
    static constexpr float kCheckOutDelay = 1.5f;
    static constexpr float kCheckOutSpeed = 3.5f;
    static constexpr float kMoveUpSeconds = 2;
    static constexpr float kWalkSpeed = 0.5f;
    static constexpr float kWalkAway = -6;
    static constexpr float kWalkAwaySeconds = 3;
    static constexpr float kSawDrop = -8.5f;
    static constexpr float kSawSeconds = 6;
    static constexpr float kVerdictDelay = 1.5f;

    List<Ref<Animator>> ListCharacter;
    Ref<SceneObject> PathCheckOut;
    int CurrentIndexCheckOut = 0;
    Ref<SwitchObject> Controller;
    Ref<TweenComponent> ControllerRoate;
    Ref<SceneObject> SawObject;
    bool ShouldMove = true;
    Ref<SwitchObject> Computer;
    Ref<ObjectMovement> Cashier;
    Ref<SceneObject> DangerMark;
    Ref<SwitchObject> DoorObj;
    FIELDS(ListCharacter, PathCheckOut, CurrentIndexCheckOut, Controller, ControllerRoate, SawObject, ShouldMove,
           Computer, Cashier, DangerMark, DoorObj)

    Ref<Animator> CurrentTarget;
    int TotalAllyDead = 0;
    int TargetDead = 0;

    static void SetSpeed(Ref<Animator> person, float speed) { person->SetFloat("Speed_f", speed); }

    void Enabled() override {
        ListenWhileEnabled(DoorObj->SwitchEvent, &StageSawAtShelfCheckOut::DoorOpen);
        ListenWhileEnabled(TapToStart::TapOnObj, &StageSawAtShelfCheckOut::OnGameStart);
        ListenWhileEnabled(Controller->SwitchEvent, &StageSawAtShelfCheckOut::ControllerTrigger);
        ListenWhileEnabled(Enermy::Dead, &StageSawAtShelfCheckOut::OnTargetDead);
        ListenWhileEnabled(Computer->SwitchEvent, &StageSawAtShelfCheckOut::ComputerBroke);
        for (const Ref<Animator> person : ListCharacter) {
            // Only those with an AllyHuman count as shoppers; deaths reported through Enermy::Dead
            // go to the other counter.
            if (const auto shopper = person->Object()->Get<AllyHuman>()) {
                ListenWhileEnabled(shopper->Dead, &StageSawAtShelfCheckOut::AllyDead);
            }
        }
    }

    void OnGameStart() { Start(CheckOut()); }

    Routine CheckOut() {
        co_await Seconds(kCheckOutDelay);
        // Checked after the wait, so a death or a broken till during those 1.5 s still cancels the
        // round.
        if (!ShouldMove) co_return;
        // The loop below moves up everyone from slot 1, which fits only while this index is 0.
        const Ref<Animator> next = ListCharacter[CurrentIndexCheckOut];
        const Ref<ObjectMovement> mover = next->Object()->Get<ObjectMovement>();
        mover->SetPathManual(PathCheckOut, kCheckOutSpeed);
        mover->MovePathManual();
        Listen(mover->MoveDone, &StageSawAtShelfCheckOut::TargetMoveDone);
        CurrentTarget = next;
        for (size_t i = 1; i < ListCharacter.size(); ++i) {
            const Ref<Animator> person = ListCharacter[i];
            SetSpeed(person, kWalkSpeed);
            // Each one walks to the place of the person ahead. The places are read in this one
            // pass, before the tweens have moved anyone, so the spacing of the line is kept. The
            // animator is the key by which StopLine ends the walk.
            Tween()
                .Move(person->Object(), ListCharacter[i - 1]->Object()->Position(), kMoveUpSeconds)
                .Linear()
                .Keyed(person)
                .OnComplete([person] { SetSpeed(person, 0); });
        }
    }

    void TargetMoveDone() {
        // Once out of the list he is beyond the reach of StopLine and walks off even if the line
        // is halted.
        std::erase(ListCharacter, CurrentTarget);
        CurrentTarget->Object()->Get<ObjectMovement>()->MoveDone.Remove(this, &StageSawAtShelfCheckOut::TargetMoveDone);
        const Ref<SceneObject> leaving = CurrentTarget->Object();
        Tween().LocalMoveX(leaving, leaving->LocalPosition().x + kWalkAway, kWalkAwaySeconds);
        SetSpeed(CurrentTarget, kWalkSpeed);
        // The smallest x is the front of the line: people at 2, -0.5 and 1 are put in the order
        // -0.5, 1, 2, and the one at -0.5 goes next.
        std::ranges::stable_sort(ListCharacter, {},
                                 [](Ref<Animator> person) { return person->Object()->Position().x; });
        if (!ListCharacter.empty()) Start(CheckOut());
        if (leaving->Tag() == "Player") After(2, [] { Lose(); });
    }

    void ControllerTrigger() {
        ControllerRoate->PlayForward();
        Tween().LocalMoveY(SawObject, SawObject->LocalPosition().y + kSawDrop, kSawSeconds).Linear();
    }

    void ComputerBroke() {
        HintIndicator::ShowAimByIndex(2);
        ShouldMove = false;
        StopLine();
        // The mark swells in 0.2 s and settles in 0.1 s, well before it is hidden at 1 s, when the
        // cashier sets off.
        Tween().Scale(DangerMark, Vec3{1.4f, 1.3f, 1.3f}, 0.2f).Linear().OnComplete([this] {
            Tween().Scale(DangerMark, Vec3{1.1f, 1, 1}, 0.1f).Linear();
        });
        Tween()
            .DelayedCall(1,
                         [this] {
                             DangerMark->SetActive(false);
                             Cashier->MovePathManual();
                         })
            .Keyed(this);
    }

    void DoorOpen() { ShowHintAfter(this, 0.5f, 3); }

    void StopLine() {
        for (const Ref<Animator> person : ListCharacter) {
            Tween().Kill(person);
            // A killed walk does not reach the completion that would bring the speed to 0, so it
            // is done here.
            SetSpeed(person, 0);
            person->Object()->Get<ObjectMovement>()->StopMove();
        }
    }

    // Unlike AllyDead, this leaves the line alone: walks under way finish, and only the next round
    // is held back.
    void OnTargetDead() {
        ShouldMove = false;
        ++TargetDead;
        CheckGameEnd();
    }

    void AllyDead() {
        ShouldMove = false;
        StopLine();
        ++TotalAllyDead;
        CheckGameEnd();
    }

    /// The verdict has the saw object as its key, and the saw's descent its transform: a new death puts off the one,
    /// never the other.
    void CheckGameEnd() {
        // With the villain dead at 10 s and a shopper at 11 s there is a single verdict, at 12.5
        // s, and it is a loss.
        Tween().Kill(SawObject);
        Tween()
            .DelayedCall(kVerdictDelay,
                         [this] {
                             if (TargetDead == 1 && TotalAllyDead == 0) {
                                 Win();
                             } else {
                                 Lose();
                             }
                         })
            .Keyed(SawObject);
    }
};

REGISTER_COMPONENT(StageSawAtShelfCheckOut)

}  // namespace
