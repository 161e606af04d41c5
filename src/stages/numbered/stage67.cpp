/*
 * Drives a chase as a small state machine around _step, which the arrivals of the three people,
 * the panel switch and the barrel read and change. Barrel67 raises a static event at the bush, and
 * Stage67 answers it according to how far the robber has come. To clear the stage, the events must
 * come in this order: he hides, the barrel closes the bush, the police walk off, and the two cars
 * drive one after the other. The other endings go through Lose, after an arrest or an escape.
 */
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// On the robber's barrel: tells the stage when it has rolled against the bush, and whether it struck the robber on
/// its way down.
class Barrel67 final : public Component {
public:
    // Static, so a listener needs no particular barrel. It is raised at each entry into a bush
    // trigger; the stage acts on the first alone.
    static inline Event<> OnCloseRecycle;
    bool IsEnemyDie = false;

private:
    // Once set, touching the robber no longer counts as a hit, so only contact before the
    // DropCheck trigger sets IsEnemyDie.
    bool _isDropped = false;
    FIELDS(IsEnemyDie)

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> touched = other->Object();
        if (touched->NameContains("Bush")) {
            OnCloseRecycle();
        } else if (touched->NameContains("DropCheck")) {
            _isDropped = true;
        } else if (touched->NameContains("Enemy") && !_isDropped) {
            IsEnemyDie = true;
        }
    }
};

/// Poses of the people of this stage.
enum Pose { kWalk = 1, kStand = 2, kRun = 3, kCrouch = 4, kJump = 5, kStruggle = 6 };

/// Two policemen chase a robber. A broken panel lets him reach a bush and hide; a barrel rolled against the bush while
/// the police search shuts him in, and the traffic that follows finishes him. Too early, and he runs; too late, and he
/// jumps out and gets away.
class Stage67 final : public Component {
    static constexpr Vec3 kBarrelPush{100, 0, 0};
    static constexpr float kJumpPower = 2;
    static constexpr float kJumpSeconds = 0.5f;

    Ref<ObjectMovement> _blackPolice;
    Ref<ObjectMovement> _whitePolice;
    Ref<ObjectMovement> _robber;
    Ref<ObjectMovement> _car1;
    Ref<ObjectMovement> _car2;
    Ref<Enermy> _enemy;
    // Leg 0 takes the robber to the panel, leg 1 on to the bush once the panel is broken.
    List<Ref<SceneObject>, 2> _listPath;
    Ref<SwitchObject> _panel;
    Ref<SwitchObject> _obstacle;
    Ref<SceneObject> _jumpInPos;
    Ref<SceneObject> _jumpOutPos;
    Ref<SceneObject> _blackPolicePath;
    Ref<SceneObject> _blackPoliceLeavePath;
    Ref<SceneObject> _whitePoliceLeavePath;
    Ref<SceneObject> _blackPoliceFailPath;
    Ref<SceneObject> _whitePoliceFailPath;
    Ref<SceneObject> _robberKonnanPath;
    Ref<SceneObject> _whitePoliceEndFailPath;
    Ref<SceneObject> _blackPoliceEndFailPath;
    Ref<SceneObject> _robberEndFailPath;
    Ref<SceneObject> _robberEscapePath;
    Ref<SceneObject> _bPatrolPath;
    Ref<SceneObject> _wPatrolPath;
    Material _transparentMat;
    // The bush's own material, taken from it in Hide just before the swap and put back when he
    // jumps out.
    Material _normalMat;
    Ref<MeshRenderer> _bush;
    Ref<Barrel67> _barrel;
    Ref<RigidBody> _barrelBody;
    Ref<Animator> _bPoliceAnim;
    Ref<Animator> _wPoliceAnim;
    Ref<Animator> _robberAnim;
    // 0 until the robber reaches the panel, 1 there or on the way to the bush, 2 hidden, 10
    // fleeing in the open, 11 led away, 100 jumping out to escape, 999 shut in by the barrel.
    int _step = 0;
    bool _isPanelBroken = false;
    bool _isCloseRecycle = false;
    // Set once the police give up the search; the black policeman's next arrival is then the end
    // of his way out.
    bool _isPoliceEnd = false;
    FIELDS(_blackPolice, _whitePolice, _robber, _car1, _car2, _listPath, _panel, _obstacle, _jumpInPos, _jumpOutPos,
           _blackPolicePath, _blackPoliceLeavePath, _whitePoliceLeavePath, _blackPoliceFailPath, _whitePoliceFailPath,
           _robberKonnanPath, _whitePoliceEndFailPath, _blackPoliceEndFailPath, _robberEndFailPath, _robberEscapePath,
           _bPatrolPath, _wPatrolPath, _transparentMat, _bush, _barrel)

public:
    // Set at the black policeman's first ordinary arrival, which sends him on a second leg. Until
    // then a broken panel starts the robber directly.
    bool isCheckPolice = false;

private:
    // Fetches the components that FIELDS does not list from the objects that it does.
    void FirstActive() override {
        _bPoliceAnim = AnimatorOf(_blackPolice);
        _wPoliceAnim = AnimatorOf(_whitePolice);
        _robberAnim = AnimatorOf(_robber);
        _enemy = _robber->Get<Enermy>();
        _barrelBody = _barrel->Get<RigidBody>();
    }

    void Enabled() override {
        ListenWhileEnabled(_blackPolice->MoveDone, &Stage67::BlackPolice_MoveDone);
        ListenWhileEnabled(_whitePolice->MoveDone, &Stage67::WhitePolice_MoveDone);
        ListenWhileEnabled(_robber->MoveDone, &Stage67::Robber_MoveDone);
        ListenWhileEnabled(_car1->MoveDone, &Stage67::Car1_MoveDone);
        ListenWhileEnabled(_car2->MoveDone, &Stage67::Car2_MoveDone);
        ListenWhileEnabled(_panel->SwitchEvent, &Stage67::Panel_SwitchEvent);
        ListenWhileEnabled(_obstacle->SwitchEvent, &Stage67::Obstacle_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage67::StartStage);
        ListenWhileEnabled(Barrel67::OnCloseRecycle, &Stage67::Barrel67_OnCloseRecycle);
    }

    void StartStage() {
        StrikePose(_blackPolice, kWalk);
        StrikePose(_whitePolice, kWalk);
        _blackPolice->MovePathManual();
        _whitePolice->MovePathManual();
    }

    void Obstacle_SwitchEvent() { _barrelBody->AddForce(kBarrelPush); }

    void Car1_MoveDone() { _car2->MovePathManual(); }

    void Car2_MoveDone() { _enemy->GameClear(false); }

    static void Send(Ref<ObjectMovement> mover, Ref<SceneObject> path, float speed) {
        mover->SetPathManual(path, speed);
        mover->MovePathManual();
    }

    // Ends the leg under way before starting the new one, for movers that may still be walking;
    // Send does not stop them.
    static void Redirect(Ref<ObjectMovement> mover, Ref<SceneObject> path, float speed) {
        mover->StopMove();
        Send(mover, path, speed);
    }

    void BlackPolice_MoveDone() {
        if (_isPoliceEnd) {
            // At 999 the robber is shut in, so the cars may start. At 100 this arrival does
            // nothing, as his own arrival ends the stage.
            if (_step == 999) _car1->MovePathManual();
            return;
        }
        // Tested before isCheckPolice, so that an arrival during the arrest cannot send him back
        // to his search path.
        if (_step == 10 || _step == 11) return;
        if (!isCheckPolice) {
            Send(_blackPolice, _blackPolicePath, 4);
            isCheckPolice = true;
            if (_step == 0) {
                StrikePose(_robber, kRun);
                Send(_robber, _listPath[0], 5);
            }
            return;
        }
        StrikePose(_blackPolice, kStand);
        // Below 2 the robber has not hidden yet: the policeman stands until Hide redirects him,
        // and his arrival after that ends the search.
        if (_step < 2) return;
        SendPoliceOff();
    }

    void SendPoliceOff() {
        _isPoliceEnd = true;
        StrikePose(_blackPolice, kWalk);
        StrikePose(_whitePolice, kWalk);
        _blackPolice->SetPathManual(_blackPoliceLeavePath, 3);
        _blackPolice->StopMove();
        _blackPolice->MovePathManual();
        Redirect(_whitePolice, _whitePoliceLeavePath, 3);
        // A closed bush or an earlier hit by the barrel keeps the robber from jumping out.
        if (_isCloseRecycle || _barrel->IsEnemyDie) return;

        // Set before the jump begins, so a barrel that reaches the bush from now on no longer
        // finds step 2 and cannot shut him in.
        _step = 100;
        StrikePose(_robber, kJump);
        // He leaves the bush 0.5 + 0.25 + 0.5 = 1.25 seconds after the police turn away, and only
        // then starts to run.
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.5f)
            .Append(Tween().LocalRotate(_robber, {0, 180, 0}, 0.25f, Turn::AboutOwnAxes))
            .Append(Tween().Jump(_robber, _jumpOutPos->Position(), kJumpPower, 1, kJumpSeconds))
            .Call([this] {
                _bush->SetMaterial(_normalMat);
                StrikePose(_robber, kRun);
                Send(_robber, _robberEscapePath, 8);
            });
    }

    void WhitePolice_MoveDone() {
        StrikePose(_whitePolice, kStand);
        // A line that this stage has always logged; it stays.
        Log::Debug("{}", _step);
        // The white policeman paces the arrest: his arrival at step 10 starts the walk away, and
        // the next one, at 11, loses the stage.
        if (_step == 11) return Lose();
        if (_step != 10) return;
        _step = 11;
        for (const Ref<ObjectMovement> mover : {_robber, _blackPolice, _whitePolice}) StrikePose(mover, kWalk);
        Send(_robber, _robberEndFailPath, 2);
        Send(_blackPolice, _blackPoliceEndFailPath, 2);
        Send(_whitePolice, _whitePoliceEndFailPath, 2);
    }

    void Robber_MoveDone() {
        switch (_step) {
            case 0:
                _step = 1;
                if (_isPanelBroken) {
                    StrikePose(_robber, kRun);
                    Send(_robber, _listPath[1], 5);
                } else {
                    StrikePose(_robber, kCrouch);
                }
                break;
            case 1:
                if (_isCloseRecycle) break;
                Hide();
                break;
            case 10:
                StrikePose(_robber, kStand);
                StrikePose(_blackPolice, kRun);
                StrikePose(_whitePolice, kRun);
                Send(_blackPolice, _blackPoliceFailPath, 7);
                Send(_whitePolice, _whitePoliceFailPath, 5);
                break;
            case 100: Lose(); break;
            default: break;
        }
    }

    /// Into the bush, while the police are sent to search past it.
    void Hide() {
        StrikePose(_robber, kJump);
        _step = 2;
        StrikePose(_blackPolice, kWalk);
        StrikePose(_whitePolice, kWalk);
        Redirect(_blackPolice, _bPatrolPath, 3);
        Redirect(_whitePolice, _wPatrolPath, 3);
        Tween().Jump(_robber, _jumpInPos->Position(), kJumpPower, 1, kJumpSeconds).OnComplete([this] {
            // The barrel may close the bush during the half-second jump; crouching then would
            // replace the struggle.
            if (_robberAnim->GetInteger("Action") != kStruggle) StrikePose(_robber, kCrouch);
            _normalMat = _bush->GetMaterial();
            _bush->SetMaterial(_transparentMat);
        });
    }

    // Step 10 makes his next arrival, at the end of this path, set both policemen running after
    // him.
    void RunFromThePolice(float speed) {
        _robber->StopMove();
        StrikePose(_robber, kRun);
        Send(_robber, _robberKonnanPath, speed);
        _step = 10;
    }

    void Panel_SwitchEvent() {
        _isPanelBroken = true;
        // Broken before the black policeman's first arrival, the panel moves step 0 to 1, so the
        // robber skips leg 0 and that arrival does not send him along it. Broken while he runs leg
        // 0, it only sets the flag, and Robber_MoveDone carries him on.
        if (_step == 0 && !isCheckPolice) _step = 1;
        if (_isCloseRecycle) {
            RunFromThePolice(5);
        } else if (_step == 1) {
            StrikePose(_robber, kRun);
            Send(_robber, _listPath[1], 5);
        }
    }

    void Barrel67_OnCloseRecycle() {
        if (std::exchange(_isCloseRecycle, true)) return;
        if (_step < 2) {
            // With the panel still whole, only the flag is kept, and breaking the panel later
            // makes him flee at speed 5 instead.
            if (_isPanelBroken) RunFromThePolice(6);
        } else if (_step == 2) {
            _step = 999;
            _robberAnim->SetInteger("Action", kStruggle);
            Tween().Value(1, 0.5f, 15, [this](float speed) { _robberAnim->SetFloat("AnimSpeed", speed); });
        }
    }
};

REGISTER_COMPONENT(Barrel67)
REGISTER_COMPONENT(Stage67)

}  // namespace
