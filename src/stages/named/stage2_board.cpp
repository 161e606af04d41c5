#include "stages/script.h"

namespace {

/// Two moored boats lie between a charge and the villain. Each boat sinks at its second hit; the charge throws a third
/// boat across the harbour, which only reaches him once the way is clear. The boats' deaths decide nothing here: the
/// thrown boat kills him, and his own rule wins.
class Stage2Board final : public Component {
    static constexpr float kSinkDepth = 15;
    static constexpr float kSinkSeconds = 3;
    static constexpr float kFadeAfter = 2;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kShoveForce = 300;
    static constexpr float kShoveRadius = 20;
    static constexpr Vec3 kThrow{-6000, 2000, 0};
    static constexpr float kRouteSpeed = 5;

    Ref<SwitchObject> _boardPolice;
    Ref<SwitchObject> explosionObj;
    Ref<SwitchObject> _boardNomal;
    Ref<RigidBody> _boardAttack;
    Ref<SceneObject> _pathParent;
    std::vector<Vec3> _listDesiredPosOfPoliceBoard;
    int _shotPoiceBoatTime = 0;
    int _shotBoardNormalTime = 0;
    Ref<SceneObject> _particlePoliceBoat;
    Ref<SceneObject> _particleNormalBoat;
    FIELDS(_boardPolice, explosionObj, _boardNomal, _boardAttack, _pathParent, _particlePoliceBoat, _particleNormalBoat)

    void Enabled() override {
        ListenWhileEnabled(_boardPolice->SwitchEvent, &Stage2Board::BoardPoliceTouched);
        ListenWhileEnabled(_boardNomal->SwitchEvent, &Stage2Board::BoardNormalTouched);
        ListenWhileEnabled(explosionObj->SwitchEvent, &Stage2Board::BoardAttackTouched);
        _listDesiredPosOfPoliceBoard.clear();
        if (!_pathParent) return;
        for (const Ref<SceneObject> point : _pathParent->Children())
            _listDesiredPosOfPoliceBoard.push_back(point->Position());
    }

    void BoardPoliceTouched() {
        ++_shotPoiceBoatTime;
        if (!_boardPolice->Get<RigidBody>()) return;
        Show(_particlePoliceBoat);
        Tween().ShakePosition(_boardPolice, 0.1f, 0.075f, 10, 90, true);
        if (_shotPoiceBoatTime <= 1) return;
        Hide(_particlePoliceBoat);
        _boardPolice->SwitchEvent.Remove(this, &Stage2Board::BoardPoliceTouched);
        Sink(_boardPolice->Object());
    }

    void BoardNormalTouched() {
        ++_shotBoardNormalTime;
        const Ref<RigidBody> body = _boardNomal->Get<RigidBody>();
        if (!body) return;
        Show(_particleNormalBoat);
        body->AddExplosionForce(kShoveForce, _boardPolice->Object()->Position(), kShoveRadius);
        if (_shotBoardNormalTime <= 1) return;
        Hide(_particleNormalBoat);
        _boardNomal->SwitchEvent.Remove(this, &Stage2Board::BoardNormalTouched);
        Sink(_boardNomal->Object());
    }

    /// Down through the water, fading on the way, and gone.
    void Sink(Ref<SceneObject> boat) {
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0)
            .Call([this, boat] {
                boat->Get<RigidBody>()->SetKinematic(true);
                Tween().LocalMoveY(boat, boat->LocalPosition().y - kSinkDepth, kSinkSeconds).Eased(Ease::InSine);
            })
            .Interval(kFadeAfter)
            .Call([boat] { AlphaTween::Begin(boat, kFadeSeconds, 0); })
            .Interval(kFadeSeconds)
            .Call([boat] { boat->SetActive(false); });
    }

    void BoardAttackTouched() {
        SpawnDeadlyBlast(explosionObj->Object()->Position(), Object()->Parent());
        explosionObj->Object()->SetActive(false);
        // A line that this stage has always logged; it stays.
        Log::Debug("add force");
        _boardAttack->AddForce(kThrow);
    }

    /// Takes the police boat along its route. Nothing starts it but a template that asks for it by name.
    Routine MovePoliceBoat() {
        const Ref<SceneObject> boat = _boardPolice->Object();
        while (!_listDesiredPosOfPoliceBoard.empty()) {
            const Vec3 next = _listDesiredPosOfPoliceBoard.front();
            _listDesiredPosOfPoliceBoard.erase(_listDesiredPosOfPoliceBoard.begin());
            const float seconds = Distance(next, boat->Position()) / kRouteSpeed;
            Tween().Move(boat, next, seconds).Linear().Keyed(this);
            const Vec3 facing = ToEuler(LookRotation(next - boat->Position())) + Vec3{0, 180, 0};
            Tween().Rotate(boat, facing, seconds).Keyed(this);
            co_await Seconds(seconds);
        }
    }
};

REGISTER_COMPONENT(Stage2Board)

}  // namespace
