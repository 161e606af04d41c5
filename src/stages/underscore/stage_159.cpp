#include <array>

#include "framework/names.h"
#include "stages/script.h"

namespace {

/// How far a blast reaches along each of its directions.
constexpr float kReach = 2;
/// Clockwise from straight up.
constexpr std::array<Vec2, 8> kDirections{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
/// Seconds after a chain in which no charge can be set off.
constexpr float kPause = 0.2f;

/// A shot charge sets off its neighbours, and they theirs, bursting cubes on the way, until the chain reaches the
/// villain or runs out. Names decide: "TNT" carries the chain on, and "Tnt_R" and "Tnt_L" hang from the two ropes.
class Stage_159 final : public Component {
    List<Ref<SwitchObject>> ListTNT;
    Ref<Enermy> Target;
    Ref<SwitchObject> FR1, FR2;
    Ref<RigidBody> B1, B2;
    Ref<RopeLine> R1, R2;
    /// The charge on the second rope.
    Ref<SceneObject> TNT2;
    FIELDS(ListTNT, Target, FR1, FR2, B1, B2, R1, R2, TNT2)

    /// False in the pause after a chain, and for good once the villain is dead.
    bool ShouldUpdate = true;

    void Enabled() override {
        ListenWhileEnabled(FR1->SwitchEvent, &Stage_159::CutRope);
        ListenWhileEnabled(FR2->SwitchEvent, &Stage_159::CutRope2);
        ListenToSwitches(this, ListTNT, &Stage_159::TNTExplose);
    }

    void CutRope() {
        Hide(FR1);
        WeighDown(B1);
    }

    void CutRope2() {
        Hide(FR2);
        if (!IsActive(TNT2)) return;
        ShowHintAfter(this, 0.75f, 2);
        WeighDown(B2);
    }

    void TNTExplose(bool, Ref<SceneObject> tapped) {
        if (!ShouldUpdate) return;
        if (tapped->NameContains("Tnt_R")) {
            Untie(B1, R1);
        } else if (tapped->NameContains("Tnt_L")) {
            Untie(B2, R2);
            if (!IsActive(FR2)) ShowHintAfter(this, 0.5f, 3).Keyed(TNT2);
        }

        std::vector<Ref<SceneObject>> chain{tapped};
        for (size_t next = 0; next < chain.size(); ++next) GoOff(chain[next], chain);

        if (!ShouldUpdate) return;
        Tween().Kill(this);
        ShouldUpdate = false;
        Tween().DelayedCall(kPause, [this] { ShouldUpdate = true; }).Keyed(this);
    }

    static void Untie(Ref<RigidBody> load, Ref<RopeLine> rope) {
        DetachFromRopes(load);
        rope->Release(1);
    }

    /// Adds to `chain` the charges that this one reaches, unless they are in it already.
    void GoOff(Ref<SceneObject> charge, std::vector<Ref<SceneObject>>& chain) {
        PlayBlastSound();
        charge->SetName("tn_remove");
        for (const Vec2 direction : kDirections) {
            const std::optional<RayHit> hit = Physics::Raycast({charge->Position(), {direction, 0}}, kReach);
            if (!hit) continue;
            if (hit->object->NameContains("Cube")) {
                BurstOrExplode(hit->object);
            } else if (hit->object->NameContains("TNT")) {
                if (IndexOf(chain, hit->object) < 0) chain.push_back(hit->object);
            } else if (hit->object->Tag() == Tags::PLAYER) {
                KillTarget();
            }
        }
        SetBlastRadius(SpawnBlast(charge->Position(), Object()->Parent()), 1);
        Hide(charge);
    }

    void KillTarget() {
        SpillBloodBesideHip(Target);
        Target->Get<Collider>()->SetEnabled(false);
        ShouldUpdate = false;
        Target->GameClear(false);
    }
};

REGISTER_COMPONENT(Stage_159)

}  // namespace
