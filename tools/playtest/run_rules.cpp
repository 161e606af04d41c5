/*
 * Steps the rules through a run and answers the questions about people and things that they share.
 * RunRules owns the rules and the frame count, and copies that count into each rule before calling
 * it, so that Seconds is right inside the call. The caller gives FirstFrame once, AfterFrame for
 * each frame, AtOutcome if there is an outcome, and AtEnd last. What the rules note on the way is
 * gathered by Findings.
 */
#include "playtest/run_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "blocks/characters/ally.h"
#include "blocks/characters/ally_human.h"
#include "blocks/characters/enermy.h"
#include "blocks/characters/victim.h"
#include "core/game_manager.h"
#include "engine/visual/mesh_renderer.h"
#include "framework/layers.h"

namespace {

bool followMotion = true;

constexpr int kLookFrames = static_cast<int>(RunRules::kLookSeconds * Time::kFramesPerSecond + 0.5f);

}  // namespace

RunRule::RunRule(const StageFile& stage, const Route& route, glm::ivec2 screen)
    : _stage(stage), _route(route), _screen(screen), _file(stage.path + ".yaml") {}

// A rule may find the same thing at look after look, and it is kept once. Both texts must match
// for that, so a time or distance in `what` that changes between looks makes a new finding each
// time.
void RunRule::Note(const std::string& where, const std::string& what) {
    const auto finding = std::pair{where, what};
    if (std::ranges::find(_findings, finding) == _findings.end()) _findings.push_back(finding);
}

std::string RunRule::Shape() const {
    return fmt::format("{}x{}", _screen.x, _screen.y);
}

float RunRule::Seconds() const {
    return static_cast<float>(_frame) * Time::kFrame;
}

RunRules::RunRules(const StageFile& stage, const Route& route, glm::ivec2 screen) {
    // The order here is the order of the findings.
    for (const auto make : {MakePassThroughRule, MakeSolidRule, MakeVanishRule, MakeDeathRule, MakeBlastRule}) {
        _rules.push_back(make(stage, route, screen));
    }
}

RunRules::~RunRules() = default;

void RunRules::FirstFrame() {
    for (const auto& rule : _rules) {
        rule->_frame = _frame;
        rule->FirstFrame();
        rule->Look();
    }
}

void RunRules::AfterFrame() {
    // Every frame counts, looked at or not, so with 6 frames between looks they fall on frames 6,
    // 12 and so on.
    if (++_frame % kLookFrames != 0) return;
    for (const auto& rule : _rules) {
        rule->_frame = _frame;
        rule->Look();
    }
}

// No look is made here, and the outcome may fall between two: at frame 8 a rule last looked at
// frame 6.
void RunRules::AtOutcome() {
    for (const auto& rule : _rules) {
        rule->_frame = _frame;
        rule->AtOutcome();
    }
}

void RunRules::AtEnd() {
    for (const auto& rule : _rules) {
        rule->_frame = _frame;
        // Catches what happened since the last regular look. If the run ends on a look's own
        // frame, Look runs twice for that frame, and rules must bear that.
        rule->Look();
        rule->AtEnd();
    }
}

std::vector<std::pair<std::string, std::string>> RunRules::Findings() const {
    std::vector<std::pair<std::string, std::string>> findings;
    for (const auto& rule : _rules) std::ranges::copy(rule->Findings(), std::back_inserter(findings));
    return findings;
}

bool FollowsMotion() {
    return followMotion;
}

void FollowMotion(bool follow) {
    followMotion = follow;
}

Ref<SceneObject> StageRoot() {
    return GameManager::Instance() ? GameManager::Instance()->Object() : Ref<SceneObject>();
}

std::vector<Ref<Character>> StagePeople() {
    const Ref<SceneObject> root = StageRoot();
    return root ? root->GetAllInChildren<Character>() : std::vector<Ref<Character>>();
}

// Either sign of death is enough: the person's own state or the animator's flag. Someone without
// an animator counts as not living.
bool IsLiving(Ref<Character> person) {
    if (!person || !person->AnimatorSelf()) return false;
    return person->IsAlive() && !person->AnimatorSelf()->GetBool("Death_b");
}

float DrawnAlpha(const MeshRenderer& renderer) {
    const Material& material = renderer.GetMaterial();
    // The two alphas multiply: 0.5 and 0.08 give 0.04, which is below kLeastDrawnAlpha and so not
    // drawn.
    return !renderer.IsLive() || material.invisible ? 0 : material.alpha * material.MainColor().a;
}

bool IsDrawn(Ref<SceneObject> thing) {
    if (!thing || !thing->IsActive()) return false;
    return std::ranges::any_of(thing->GetAllInChildren<MeshRenderer>(),
                               [](Ref<MeshRenderer> renderer) { return DrawnAlpha(*renderer) >= kLeastDrawnAlpha; });
}

Ref<Character> PersonOf(Ref<SceneObject> part) {
    return part ? part->GetInParents<Character>() : Ref<Character>();
}

// The person must not be null. The order of the tests matters: an Enermy that reaches the third
// has ShouldCallGameOverAfterDead set, and is therefore one to spare.
std::string RoleOf(Ref<Character> person) {
    const std::string name = fmt::format("\"{}\"", person->Object()->Name());
    const Ref<Enermy> enermy = person->Object()->Get<Enermy>();
    if (enermy && enermy->WinsWhenDead()) return "the villain " + name;
    if (enermy && !enermy->ShouldCallGameOverAfterDead) return "the person " + name;
    if (enermy || person->Object()->Get<Ally>() || person->Object()->Get<AllyHuman>() ||
        person->Object()->Get<Bystander>())
        return "the person to spare " + name;
    return "the person " + name;
}

namespace {

// Compared with ClassName letter for letter, so a class that is renamed must be renamed here too,
// or Kills no longer knows it.
const std::set<std::string>& KillingKinds() {
    static const std::set<std::string> kinds{
        "HurtObject", "HurtObjectController", "AllyHurtObject", "Axe",  "Bomb", "Explosion", "ExplosionObj", "TNT",
        "RedFloor",   "SpikePlatform",        "Stone",          "Truck"};
    return kinds;
}

}  // namespace

bool Kills(Ref<SceneObject> piece) {
    if (!piece) return false;
    // One deadly part anywhere below the piece makes all of it deadly, such as a harmless parent
    // with a child on HURT_OBJECT.
    for (const Ref<SceneObject> part : piece->Subtree()) {
        if (part->Layer() == Layers::HURT_OBJECT || part->Layer() == Layers::NEW_HURT_OBJ) return true;
        for (const std::shared_ptr<Component>& component : part->Components()) {
            if (KillingKinds().contains(component->ClassName())) return true;
        }
    }
    return false;
}
