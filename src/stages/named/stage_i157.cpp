#include "stages/script.h"

namespace {

/// Two men stroll to the left. A shot at the floor makes the second stop after his first leg, unless the plant has
/// been broken; breakable things burst when shot. An iron ball kills whoever it meets: the villain wins the stage,
/// anyone else loses it.
class Stage_I157 final : public Component {
    Ref<Enermy> E1;
    /// The one that the floor can stop.
    Ref<Enermy> E2;
    Ref<SwitchObject> Floor;
    List<Ref<SwitchObject>> Breakable;
    /// Rope switches whose cutting is the ropes' own affair.
    Ref<SwitchObject> Fr1;
    Ref<SwitchObject> Fr2;
    Ref<RopeLine> Rope;
    LayerMask RopeMask;
    bool _stop = false;
    bool _shouldStop = true;
    FIELDS(E1, E2, Floor, Breakable, Fr1, Fr2, Rope, RopeMask, _stop, _shouldStop)

    /// Broken, it keeps the floor from stopping him.
    static constexpr std::string_view kPlant = "SI_Prop_Plant_12";

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_I157::StartGame);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_I157::Break);
        ListenToSwitches(this, Breakable, &Stage_I157::BreakObj);
    }

    void StartGame() {
        const Ref<SceneObject> first = E1->Object();
        const Ref<SceneObject> second = E2->Object();
        for (const Ref<Enermy> walker : {E1, E2}) {
            walker->Object()->SetLocalAngles({0, -90, 0});
            walker->WalkSAnimation();
        }
        const float start = second->LocalPosition().x;
        Tween().LocalMoveX(second, start - 5, 5).Linear().OnComplete([this, second] {
            if (_stop) {
                E2->IdleAnimation();
                return;
            }
            Tween().LocalMoveX(second, second->LocalPosition().x - 4, 4).Linear().OnComplete([this] {
                E2->IdleAnimation();
            });
        });
        Tween().LocalMoveX(first, start - 9, 9).Linear().OnComplete([this] { E1->IdleAnimation(); });
    }

    void Break() {
        if (_shouldStop) _stop = true;
    }

    void BreakObj(bool, Ref<SceneObject> broken) {
        if (broken->Name() == kPlant) {
            _shouldStop = false;
            _stop = false;
        }
        BurstOrExplode(broken);
    }
};

REGISTER_COMPONENT(Stage_I157)

/// The iron ball: it kills every man that it meets, and pushes each of them once.
class Stage_I157_IronBall final : public Component {
    Vec3 Force{};
    List<Ref<Enermy>> _enemy;
    FIELDS(Force, _enemy)

    /// What the villain's name has in it.
    static constexpr std::string_view kTargetMark = "Pimp";

    void CollisionEnter(const Collision& collision) override {
        const Ref<SceneObject> other = collision.object;
        if (!other || other->Tag() != "Player") return;
        const Ref<Enermy> man = other->GetInParents<Enermy>();
        if (!man) return;
        if (man->Object()->Name().find(kTargetMark) != std::string::npos) {
            man->GameClear(true);
        } else {
            man->GameOver(true);
        }
        if (std::ranges::find(_enemy, man) != _enemy.end()) return;
        for (const Ref<RigidBody> body : man->Object()->GetAllInChildren<RigidBody>()) body->AddForce(Force);
        _enemy.push_back(man);
    }
};

REGISTER_COMPONENT(Stage_I157_IronBall)

}  // namespace
