#include <array>

#include "framework/names.h"
#include "stages/script.h"

namespace {

/// Two villains and a bystander hang from a line over a field of charges. Cut, the line drops them; a shot charge
/// sets off every charge, cube and person within reach along eight directions, and so on down the chain. Both
/// villains dead wins.
class Stage314 final : public Component {
    /// How far a blast reaches along each of its directions.
    static constexpr float kReach = 2;
    static constexpr float kBlastRadius = 1;
    /// Seconds after a chain in which no charge can be set off.
    static constexpr float kPause = 0.2f;
    static constexpr float kLineTaut = 0.9f;
    static constexpr float kWinDelay = 2;
    static constexpr int kShots = 3;
    static constexpr int kTargets = 2;

    List<Ref<SwitchObject>> ListTNT;
    Ref<Enermy> _enemy1;
    Ref<Enermy> _enemy2;
    Ref<Enermy> _ally;
    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    Ref<SceneObject> _fakeEnemy1;
    Ref<SceneObject> _fakeEnemy2;
    Ref<SceneObject> _fakeAlly;
    Ref<RopeAttachment> _attach1;
    Ref<RopeAttachment> _attach2;
    Ref<RopeAttachment> _attach3;
    FIELDS(ListTNT, _enemy1, _enemy2, _ally, _rope, _fakeRope, _fakeEnemy1, _fakeEnemy2, _fakeAlly, _attach1, _attach2,
           _attach3)

    /// Clockwise from straight up.
    std::vector<Vec2> ListDirection{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    /// False in the pause after a chain.
    bool ShouldUpdate = true;
    int _deadCount = 0;
    bool _isEnemy1Dead = false;
    bool _isEnemy2Dead = false;

    void Created() override { SetShots(kShots); }

    void Enabled() override {
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage314::FakeRope_SwitchEvent);
        ListenWhileEnabled(_enemy1->OnDead, &Stage314::Enemy1_OnDead);
        ListenWhileEnabled(_enemy2->OnDead, &Stage314::Enemy2_OnDead);
        ListenToSwitches(this, ListTNT, &Stage314::TNTExplose);
    }

    void FirstActive() override { _rope->SetLengthScale(kLineTaut); }

    void TNTExplose(bool, Ref<SceneObject> tapped) {
        if (!ShouldUpdate) return;
        // Each charge joins the chain once, however many blasts reach it: a charge queued again would go off again,
        // and in a dense field the copies would multiply.
        std::vector<Ref<SceneObject>> chain{tapped};
        for (size_t next = 0; next < chain.size(); ++next) GoOff(chain[next], chain);
        Tween().Kill(this);
        ShouldUpdate = false;
        Tween().DelayedCall(kPause, [this] { ShouldUpdate = true; }).Keyed(this);
    }

    void GoOff(Ref<SceneObject> charge, std::vector<Ref<SceneObject>>& chain) {
        PlayBlastSound();
        charge->SetName("tn_remove");
        for (const Vec2 direction : ListDirection) {
            // Every collider along the way, not only the first.
            for (const RayHit& hit : Physics::RaycastAll({charge->Position(), {direction, 0}}, kReach)) {
                if (hit.object->NameContains("Cube")) {
                    BurstOrExplode(hit.object);
                } else if (hit.object->NameContains("TNT")) {
                    if (IndexOf(chain, hit.object) < 0) chain.push_back(hit.object);
                } else if (hit.object->Tag() == Tags::PLAYER) {
                    if (const Ref<Enermy> person = hit.object->Get<Enermy>()) person->GameClear(true);
                }
            }
        }
        SetBlastRadius(SpawnBlast(charge->Position(), Object()->Parent()), kBlastRadius);
        Destroy(charge);
    }

    void FakeRope_SwitchEvent() {
        const std::array people{_enemy1->Object(), _enemy2->Object(), _ally->Object()};
        for (const Ref<SceneObject> person : people) DetachFromRopes(person);
        for (const Ref<RopeAttachment> tie : {_attach1, _attach2, _attach3}) tie->SetEnabled(false);
        for (const Ref<SceneObject> person : people) person->Get<RigidBody>()->SetKinematic(true);
        for (const Ref<SceneObject> stand_in : {_fakeEnemy1, _fakeEnemy2, _fakeAlly}) {
            stand_in->SetParent(Object());
            stand_in->SetActive(true);
        }
    }

    void CountDeath(bool& counted) {
        if (counted) return;
        counted = true;
        // A line that this stage has always logged; it stays.
        Log::Info("targets dead: {}", ++_deadCount);
        if (_deadCount == kTargets) WinAfter(this, kWinDelay);
    }

    void Enemy1_OnDead() { CountDeath(_isEnemy1Dead); }
    void Enemy2_OnDead() { CountDeath(_isEnemy2Dead); }
};

REGISTER_COMPONENT(Stage314)

}  // namespace
