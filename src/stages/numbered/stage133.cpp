#include "stages/script.h"

/// On a cylinder that drops on a column. It counts each landing, on a floor or on another cylinder, and tells of it;
/// what has landed becomes a harmless step.
class DropCylinder133 final : public Component {
public:
    static inline Event<> OnDrop;

    int DropCount = 0;

private:
    int Index = 0;
    FIELDS(Index, DropCount)

    static void SettleAsStep(Ref<SceneObject> cylinder) {
        if (const auto body = cylinder->Get<RigidBody>()) body->SetKinematic(true);
        cylinder->SetLayer(Layers::DEFAULT);
        if (const auto hurt = cylinder->Get<HurtObject>()) DestroyComponent(hurt);
    }

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object) return;
        if (hit.object->NameContains("Floor")) {
            ++DropCount;
            SettleAsStep(Object());
            OnDrop();
        } else if (hit.object->NameContains("DropCylinder")) {
            ++DropCount;
            SettleAsStep(hit.object);
            OnDrop();
        }
    }
};

REGISTER_COMPONENT(DropCylinder133)

namespace {

/// Four columns under four levers; each lever drops the next of the two cylinders held over its column. The villain
/// climbs from column to column as the landed cylinders make steps he can use, then makes for the door and out,
/// which loses the stage. A cylinder that falls on him kills him.
class Stage133 final : public Component {
    static constexpr int kWalkPose = 1;
    static constexpr int kStandPose = 2;
    static constexpr int kJumpPose = 7;
    static constexpr float kStepHeight = 0.85f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kWalkSeconds = 1;
    static constexpr float kJumpDelay = 0.5f;
    static constexpr float kPathSpeed = 4;
    static constexpr int kEscaping = 4;
    static constexpr int kLeaving = 5;
    /// Each lever holds two cylinders.
    static constexpr int kPerLever = 2;

    Ref<SwitchObject> _lever1;
    Ref<SwitchObject> _lever2;
    Ref<SwitchObject> _lever3;
    Ref<SwitchObject> _lever4;
    List<Ref<RigidBody>> _listDropObj;
    List<Ref<SceneObject>> _listLeverBar;
    Ref<SwitchObject> _tnt;
    Ref<SceneObject> _door;
    Ref<Animator> _enemyAnim;
    Ref<SceneObject> _enemy;
    Ref<SceneObject> _floor3;
    Ref<SceneObject> _floor4;
    Ref<SceneObject> _escapePath;
    Ref<SceneObject> _exitPath;
    List<Ref<DropCylinder133>, 2> _listCylinder;
    Ref<ObjectMovement> _enemyMove;
    FIELDS(_lever1, _lever2, _lever3, _lever4, _listDropObj, _listLeverBar, _tnt, _door, _enemyAnim, _enemy, _floor3,
           _floor4, _escapePath, _exitPath, _listCylinder, _enemyMove)

    std::vector<int> _listCount = std::vector<int>(4, 0);
    int _step = 0;
    int TimeActiveLevel1 = 0;
    int TimeActiveLevel2 = 0;
    /// A jump, a walk, the delay before a jump or the wait before the escape is under way. Both cylinders of a
    /// landing may report it, and a second move started on top of the first would skip a column.
    bool _isMoving = false;
    /// A move that was under way at his death still ends, but starts no other: his body is not carried on along the
    /// columns and out of the door.
    bool _isDead = false;

    void Enabled() override {
        ListenWhileEnabled(_lever1->SwitchEvent, &Stage133::Level1_SwitchEvent);
        ListenWhileEnabled(_lever2->SwitchEvent, &Stage133::Level2_SwitchEvent);
        ListenWhileEnabled(_lever3->SwitchEvent, &Stage133::Level3_SwitchEvent);
        ListenWhileEnabled(_lever4->SwitchEvent, &Stage133::Level4_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage133::TNT_SwitchEvent);
        ListenWhileEnabled(DropCylinder133::OnDrop, &Stage133::DropCylinder133_OnDrop);
        ListenWhileEnabled(_enemyMove->MoveDone, &Stage133::EnemyMove_MoveDone);
        ListenWhileEnabled(Enermy::Dead, &Stage133::Enemy_Dead);
    }

    void Level1_SwitchEvent(bool isOn, Ref<SceneObject>) {
        MoveObject(0, isOn);
        ++TimeActiveLevel1;
        if (TimeActiveLevel1 == 1) {
            HintIndicator::ShowAimByIndex(2);
        } else if (TimeActiveLevel1 == 2) {
            HintIndicator::HideAimByIndex(2);
            HintIndicator::ShowAimByIndex(3);
        }
    }

    void Level2_SwitchEvent(bool isOn, Ref<SceneObject>) {
        MoveObject(1, isOn);
        if (++TimeActiveLevel2 == 1) HintIndicator::ShowAimByIndex(4);
    }

    void Level3_SwitchEvent(bool isOn, Ref<SceneObject>) { MoveObject(2, isOn); }
    void Level4_SwitchEvent(bool isOn, Ref<SceneObject>) { MoveObject(3, isOn); }

    void MoveObject(int index, bool isOn) {
        const int dropped = _listCount[index];
        // A lever holds two cylinders; a third report would drop the next lever's, or one past the end.
        if (dropped >= kPerLever) return;
        _listCount[index] = dropped + 1;
        const Ref<SceneObject> handle = _listLeverBar[index];
        const Ref<Collider> collider = handle->Get<Collider>();
        collider->SetEnabled(false);
        Tween().Rotate(handle, {0, 0, isOn ? 45.0f : -45.0f}, 0.2f).Linear().OnComplete([collider] {
            collider->SetEnabled(true);
        });
        _listDropObj[kPerLever * index + dropped]->SetKinematic(false);
    }

    void DropCylinder133_OnDrop() { CheckStep(); }

    Vec3 TopOf(int column, int landed) const {
        const Ref<RigidBody> top = _listDropObj[kPerLever * column + landed - 1];
        // A line that this stage has always logged; it stays.
        Log::Info("{}", top->Object()->Name());
        return top->Object()->LocalPosition() + Vec3{0, kStepHeight, 0};
    }

    void CheckStep() {
        if (_isDead || _isMoving || _step >= static_cast<int>(_listCylinder.size())) return;
        const int n = _listCylinder[_step]->DropCount;
        const int m = _listCylinder[1]->DropCount;
        if (_step == 0 && n == 2) {
            Jump(TopOf(_step, n));
        } else if (_step == 1 && n == 2) {
            Walk(TopOf(_step, n));
        } else if (_step == 1 && n == 1) {
            Jump(TopOf(_step, n));
        } else if (_step == 2 && n == 1 && m == 1) {
            Walk(TopOf(_step, n));
        } else if (_step == 2 && n == 1 && m == 2) {
            JumpLater(TopOf(_step, n));
        } else if (_step == 2 && n == 0 && m == 1) {
            JumpLater(_floor3->LocalPosition());
        } else if (_step == 3 && n == 0) {
            _isMoving = true;
            Start(Waiting());
        }
    }

    void JumpLater(Vec3 to) {
        _isMoving = true;
        Invoke(this, kJumpDelay, [this, to] { Jump(to); });
    }

    void Jump(Vec3 to) {
        _isMoving = true;
        StrikePose(_enemyAnim->Object(), kJumpPose);
        Tween().LocalJump(_enemy, to, 1, 1, kJumpSeconds).Linear().Keyed(_enemy).OnComplete([this] { Stepped(); });
    }

    void Walk(Vec3 to) {
        _isMoving = true;
        StrikePose(_enemyAnim->Object(), kWalkPose);
        Tween().LocalMove(_enemy, to, kWalkSeconds).Linear().OnComplete([this] { Stepped(); });
    }

    void Stepped() {
        ++_step;
        StrikePose(_enemyAnim->Object(), kStandPose);
        _isMoving = false;
        CheckStep();
    }

    void Escape() {
        StrikePose(_enemyAnim->Object(), kWalkPose);
        _enemyMove->SetPathManual(_escapePath, kPathSpeed);
        _enemyMove->MovePathManual();
        ++_step;
    }

    Routine Waiting() {
        co_await Seconds(2);
        if (_enemy->LocalPosition().y <= 0) {
            Escape();
            co_return;
        }
        StrikePose(_enemyAnim->Object(), kJumpPose);
        Tween()
            .LocalJump(_enemy, _floor4->LocalPosition(), 1, 1, kJumpSeconds)
            .Linear()
            .Keyed(_enemy)
            .OnComplete([this] { Escape(); });
    }

    void EnemyMove_MoveDone() {
        StrikePose(_enemyAnim->Object(), kStandPose);
        if (_step == kLeaving) {
            Lose();
        } else if (_step == kEscaping) {
            Start(LastMove());
        }
    }

    Routine LastMove() {
        co_await Seconds(1);
        ++_step;
        Tween().Rotate(_door, {0, 100, 0}, 0.2f).Linear().OnComplete([this] {
            Tween().Rotate(_door, {0, 0, 0}, 1.5f).Linear();
        });
        StrikePose(_enemyAnim->Object(), kWalkPose);
        _enemyMove->SetPathManual(_exitPath, kPathSpeed);
        _enemyMove->MovePathManual();
    }

    void Enemy_Dead() {
        _isDead = true;
        StopRoutines();
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        const Ref<SceneObject> blast = SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        _tnt->Object()->SetActive(false);
        blast->SetPosition(charge->Position());
    }
};

REGISTER_COMPONENT(Stage133)

}  // namespace
