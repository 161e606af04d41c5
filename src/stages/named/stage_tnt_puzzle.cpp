#include <deque>

#include "engine/physics/physics.h"
#include "stages/script.h"

namespace {

/// A wall of crates and TNT with the villain standing on it. A charge that goes off blasts out in the eight
/// directions of the grid: the first crate that each blast meets bursts, the first charge goes off in turn, and the
/// villain dies if he is the first thing met. Between blasts he drops when what held him up is gone.
class StageTntPuzzle final : public Component {
    List<Ref<SwitchObject>> ListTNT;
    Ref<Enermy> Target;
    bool ShouldUpdate = true;
    List<Vec2> ListDirection{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    FIELDS(ListTNT, Target, ShouldUpdate, ListDirection)

    static constexpr float kBlastReach = 2;
    static constexpr float kGroundRay = 0.2f;
    static constexpr float kStanding = 0.05f;
    static constexpr float kFallSpeed = 6;
    static constexpr float kSlideSpeed = 3;

    void Enabled() override { ListenToSwitches(this, ListTNT, &StageTntPuzzle::TNTExplose); }

    void Frame() override {
        if (!ShouldUpdate) return;
        const Ref<SceneObject> body = Target->Object();
        // A long frame must not carry him through the floor: the ray reaches at least as far as this frame's fall,
        // and he never goes below what it meets.
        const float fall = kFallSpeed * Time::Delta();
        const std::optional<RayHit> hit =
            Physics::Raycast({body->Position(), {0, -1, 0}}, std::max(kGroundRay, fall + kStanding));
        float drop = fall;
        if (hit) {
            if (hit->distance <= kStanding) return;
            const float rate = hit->distance <= kGroundRay ? kSlideSpeed : kFallSpeed;
            drop = std::min(rate * Time::Delta(), hit->distance);
        }
        SetPosY(body, body->Position().y - drop);
    }

    void TNTExplose(bool, Ref<SceneObject> tapped) {
        if (!ShouldUpdate) return;
        // Each charge joins the chain once, however many blasts reach it: a charge queued once for each of its
        // neighbours would go off again and again, and set off its own neighbours as often.
        std::deque<Ref<SceneObject>> queue{tapped};
        std::vector<Ref<SceneObject>> queued{tapped};
        while (!queue.empty()) {
            const Ref<SceneObject> charge = queue.front();
            queue.pop_front();
            PlayBlastSound();
            charge->SetName("tn_remove");
            for (const Vec2 direction : ListDirection) {
                const std::optional<RayHit> hit =
                    Physics::Raycast({charge->Position(), {direction.x, direction.y, 0}}, kBlastReach);
                if (!hit) continue;
                const Ref<SceneObject> met = hit->object;
                if (met->Name().find("Cube") != std::string::npos) {
                    BurstOrExplode(met);
                } else if (met->Name().find("TNT") != std::string::npos) {
                    if (std::ranges::find(queued, met) != queued.end()) continue;
                    queue.push_back(met);
                    queued.push_back(met);
                } else if (met->Tag() == "Player") {
                    KillTarget();
                }
            }
            const Ref<SceneObject> blast = SpawnBlast(charge->Position(), Object()->Parent());
            SetBlastRadius(blast, 1);
            Destroy(charge);
        }
        if (!ShouldUpdate) return;
        Tween().Kill(this);
        ShouldUpdate = false;
        Tween().DelayedCall(0.2f, [this] { ShouldUpdate = true; }).Keyed(this);
    }

    void KillTarget() {
        SpillBloodBesideHip(Target);
        if (const Ref<Collider> collider = Target->Get<Collider>()) collider->SetEnabled(false);
        ShouldUpdate = false;
        Target->GameClear(false);
    }
};

REGISTER_COMPONENT(StageTntPuzzle)

}  // namespace
