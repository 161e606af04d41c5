#include "stages/script.h"

namespace {

/// Four guests in the lobby and the villain upstairs both flee a gas fire towards the one lift. Whoever claims it
/// first rides it up and out: light the guests' fire first, and the villain, finding the shaft empty, runs the other
/// way to his death. Light his first, and he rides out while the guests are trapped.
class Stage_244 final : public Component {
    static constexpr float kWalkSpeed = 4;
    static constexpr int kStanding = 2;
    static constexpr int kWalking = 3;
    static constexpr float kRideSeconds = 3;
    /// The cabin's local heights: where the villain boards, and the top.
    static constexpr float kEnemyFloor = 4.5f;
    static constexpr float kTop = 9.75f;

    Ref<ObjectMovement> _guest1;
    Ref<ObjectMovement> _guest2;
    Ref<ObjectMovement> _guest3;
    Ref<ObjectMovement> _guest4;
    Ref<Animator> _guestAnim1;
    Ref<Animator> _guestAnim2;
    Ref<Animator> _guestAnim3;
    Ref<Animator> _guestAnim4;
    Ref<ObjectMovement> _enemy;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _elevator;
    Ref<SwitchObject> _gasf1;
    Ref<SwitchObject> _gasf2;
    Ref<SceneObject> _firef1;
    Ref<SceneObject> _firef2;
    Ref<SceneObject> _guestPath11;
    Ref<SceneObject> _guestPath21;
    Ref<SceneObject> _guestPath31;
    Ref<SceneObject> _guestPath41;
    Ref<SceneObject> _guestPath12;
    Ref<SceneObject> _guestPath22;
    Ref<SceneObject> _guestPath32;
    Ref<SceneObject> _guestPath42;
    Ref<SceneObject> _konnanPath;
    Ref<SceneObject> _elevatorPath;
    Ref<SceneObject> _exitPath1;
    Ref<SceneObject> _exitPath2;
    Ref<SceneObject> _guestKonnanPath1;
    Ref<SceneObject> _guestKonnanPath2;
    Ref<SceneObject> _guestKonnanPath3;
    Ref<SceneObject> _guestKonnanPath4;
    FIELDS(_guest1, _guest2, _guest3, _guest4, _guestAnim1, _guestAnim2, _guestAnim3, _guestAnim4, _enemy, _enemyAnim,
           _elevator, _gasf1, _gasf2, _firef1, _firef2, _guestPath11, _guestPath21, _guestPath31, _guestPath41,
           _guestPath12, _guestPath22, _guestPath32, _guestPath42, _konnanPath, _elevatorPath, _exitPath1, _exitPath2,
           _guestKonnanPath1, _guestKonnanPath2, _guestKonnanPath3, _guestKonnanPath4)

    int _guestStep = 0;
    int _enemyStep = 0;
    /// The cabin still waits at the bottom for whoever comes first.
    bool _isHasElevator = true;
    /// The villain's next arrival at the shaft lets him ride out.
    bool _isCanExit = true;
    bool isGuestDie = false;

    void Enabled() override {
        ListenWhileEnabled(_guest1->MoveDone, &Stage_244::Guest1_MoveDone);
        ListenWhileEnabled(_guest2->MoveDone, &Stage_244::Guest2_MoveDone);
        ListenWhileEnabled(_guest3->MoveDone, &Stage_244::Guest3_MoveDone);
        ListenWhileEnabled(_guest4->MoveDone, &Stage_244::Guest4_MoveDone);
        ListenWhileEnabled(_gasf1->SwitchEvent, &Stage_244::Gas1_SwitchEvent);
        ListenWhileEnabled(_gasf2->SwitchEvent, &Stage_244::Gas2_SwitchEvent);
        ListenWhileEnabled(_enemy->MoveDone, &Stage_244::Enemy_MoveDone);
    }

    void FirstActive() override {
        _firef1->SetActive(false);
        _firef2->SetActive(false);
    }

    std::array<Ref<ObjectMovement>, 4> Guests() const { return {_guest1, _guest2, _guest3, _guest4}; }

    static void Walk(Ref<ObjectMovement> walker, Ref<Animator> animator, Ref<SceneObject> path) {
        animator->StrikePose(kWalking);
        SendAlong(walker, path, kWalkSpeed);
    }

    void WalkGuests(Ref<SceneObject> path1, Ref<SceneObject> path2, Ref<SceneObject> path3, Ref<SceneObject> path4) {
        Walk(_guest1, _guestAnim1, path1);
        Walk(_guest2, _guestAnim2, path2);
        Walk(_guest3, _guestAnim3, path3);
        Walk(_guest4, _guestAnim4, path4);
    }

    void SetGuestsParent(Ref<SceneObject> parent) {
        for (const Ref<ObjectMovement> guest : Guests()) guest->Object()->SetParent(parent);
    }

    /// The guests' gas: they claim the lift at once, unless the villain has it already.
    void Gas1_SwitchEvent() {
        _firef1->SetActive(true);
        if (_isHasElevator) {
            _isHasElevator = false;
            Start(GuestEscape());
        } else {
            Start(LoseCourotine());
        }
    }

    void Gas2_SwitchEvent() {
        _firef2->SetActive(true);
        Start(EnemyEscape());
    }

    Routine GuestEscape() {
        co_await Seconds(1);
        WalkGuests(_guestPath11, _guestPath21, _guestPath31, _guestPath41);
    }

    /// With the lift gone the guests run for the corners, and the fire takes them.
    Routine LoseCourotine() {
        co_await Seconds(0.5f);
        isGuestDie = true;
        WalkGuests(_guestKonnanPath1, _guestKonnanPath2, _guestKonnanPath3, _guestKonnanPath4);
        co_await Seconds(1);
        for (const Ref<ObjectMovement> guest : Guests()) guest->Get<Enermy>()->GameOver(false);
    }

    Routine EnemyEscape() {
        co_await Seconds(1);
        Walk(_enemy, _enemyAnim, _elevatorPath);
    }

    void Guest1_MoveDone() { _guestAnim1->StrikePose(kStanding); }
    void Guest2_MoveDone() { _guestAnim2->StrikePose(kStanding); }
    void Guest3_MoveDone() { _guestAnim3->StrikePose(kStanding); }

    /// Guest 4 comes last into the cabin, and it goes up once he is in.
    void Guest4_MoveDone() {
        ++_guestStep;
        _guestAnim4->StrikePose(kStanding);
        if (isGuestDie || _guestStep != 1) return;
        SetGuestsParent(_elevator);
        Tween().LocalMoveY(_elevator, kTop, kRideSeconds).OnComplete([this] {
            SetGuestsParent(Object());
            WalkGuests(_guestPath12, _guestPath22, _guestPath32, _guestPath42);
        });
    }

    void Enemy_MoveDone() {
        ++_enemyStep;
        _enemyAnim->StrikePose(kStanding);
        switch (_enemyStep) {
            case 1:
                if (_isHasElevator) {
                    _isHasElevator = false;
                    _isCanExit = true;
                    Tween().LocalMoveY(_elevator, kEnemyFloor, kRideSeconds).OnComplete([this] {
                        Walk(_enemy, _enemyAnim, _exitPath1);
                    });
                } else {
                    _isCanExit = false;
                    Walk(_enemy, _enemyAnim, _konnanPath);
                }
                break;
            case 2:
                if (_isCanExit) {
                    _enemy->Object()->SetParent(_elevator);
                    Tween().LocalMoveY(_elevator, kTop, kRideSeconds).OnComplete([this] {
                        _enemy->Object()->SetParent(Object());
                        Walk(_enemy, _enemyAnim, _exitPath2);
                    });
                } else {
                    _enemy->Get<Enermy>()->GameClear(false);
                }
                break;
            case 3: Lose(); break;
            default: break;
        }
    }
};

/// A door that swings open before the first guest or villain to reach it, and, if it closes, shuts 1 s later.
class Door244 final : public Component {
    bool _isOpen = false;
    bool _isClose = false;
    FIELDS(_isClose)

    void TriggerEnter(Ref<Collider> other) override {
        if (_isOpen) return;
        const std::string& name = other->Object()->Name();
        if (name.find("Guest") == std::string::npos && name.find("Enemy") == std::string::npos) return;
        _isOpen = true;
        Tween().Rotate(Object(), {0, 100, 0}, 0.2f).Linear();
        if (_isClose) Tween().Rotate(Object(), {0, 0, 0}, 0.2f).Linear().Delayed(1);
    }
};

REGISTER_COMPONENT(Stage_244)
REGISTER_COMPONENT(Door244)

}  // namespace
