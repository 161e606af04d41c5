/*
 * Records how an attempt goes: its outcome, the shots, the first death and, when tracing, a report
 * of each event. `BeginAttempt` resets the record and collects the living enemies, which
 * `LateFrame` then checks for deaths, while outcome and shots arrive through the game's own
 * events. It has to be called for each attempt, or the previous one's outcome stays.
 */
#include "playtest/watcher.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"
#include "playtest/report.h"

namespace {

/// Debris and the limbs of the fallen would drown the trace.
bool IsNoise(Ref<SceneObject> object) {
    // An enemy whose animator is switched off counts as fallen, the same sign by which `LateFrame`
    // finds a death.
    const Ref<Animator> animator = object->GetInParents<Animator>();
    const bool isFallen = object->Layer() == Layers::ENERMY && animator && !animator->IsEnabled();
    return isFallen || object->Layer() == kFragmentLayer;
}

}  // namespace

void Watcher::Created() {
    Object()->SurviveSceneLoads();
    Listen(GameManager::OnGameStateChanged, &Watcher::StateChanged);
    // Adds one for each event, except those with a negative count left.
    Listen(GameManager::ShootBullet, [this](int left) { shots += left >= 0; });
}

void Watcher::BeginAttempt() {
    StartClock();
    outcome = Outcome::None;
    shots = 0;
    deathSeconds.reset();
    _living = GameManager::Instance()->Object()->GetAllInChildren<Animator>(Search::All);
    // Enemies whose animator is already off are dropped here, so they are never taken for deaths.
    std::erase_if(_living, [](Ref<Animator> animator) {
        return animator->Object()->Layer() != Layers::ENERMY || !animator->IsEnabled();
    });
    if (tracing) Physics::ContactBegan().Set(this, &Watcher::ContactBegan);
}

void Watcher::LateFrame() {
    std::erase_if(_living, [this](Ref<Animator> animator) {
        // Tested first, since the reference may be empty by now; such an enemy goes without being
        // noted as a death.
        if (!animator) return true;
        if (animator->IsEnabled() && !animator->GetBool("Death_b")) return false;
        if (!deathSeconds) deathSeconds = Seconds();
        Trace("death", Describe(animator));
        return true;
    });
}

void Watcher::StateChanged(EGameState state) {
    const Outcome ending = state == EGameState::WIN    ? Outcome::Win
                           : state == EGameState::LOSE ? Outcome::Lose
                                                       : Outcome::None;
    if (ending == Outcome::None) return;
    Trace("state", NameOf(ending));
    // The first ending stands; a later one is traced but changes nothing.
    if (outcome == Outcome::None) outcome = ending;
}

void Watcher::ContactBegan(Ref<Collider> a, Ref<Collider> b) {
    if (IsNoise(a) || IsNoise(b)) return;
    Trace(a->IsTrigger() || b->IsTrigger() ? "trigger" : "collision", Describe(a) + " with " + Describe(b));
}

void Watcher::Trace(std::string_view event, std::string_view what) const {
    if (tracing) Report({{"t", Rounded(Seconds())}, {event, what}});
}

std::string Watcher::Describe(Ref<SceneObject> object) {
    std::string path = object->Name();
    const Ref<SceneObject> manager = GameManager::Instance();
    // Stops short of the topmost object, or of the one right below the manager: a crate at
    // manager/Level/Room/Crate becomes "Room/Crate".
    for (Ref<SceneObject> above = object->Parent(); above && above->Parent() && above->Parent() != manager;
         above = above->Parent()) {
        path = above->Name() + '/' + path;
    }
    const Vec3 at = object->Position();
    return fmt::format("{} ({:.2f}, {:.2f}, {:.2f})", path, at.x, at.y, at.z);
}
