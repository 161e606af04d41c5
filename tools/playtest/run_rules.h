#pragma once

// What moves must keep the picture's promises too. These rules follow a whole run of a route, at looks a tenth of a
// second of game time apart, from the first frame of play until two seconds after the outcome: nothing passes through
// a person or a solid, nothing vanishes in sight without a mark, the dead read as dead, and blasts tell the truth.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "framework/layers.h"
#include "playtest/stage_file.h"

class Character;
class MeshRenderer;

/// One rule that follows a run. A rule keeps what it needs between looks and notes what it finds.
class RunRule {
public:
    virtual ~RunRule() = default;

    /// In the first frame of play, before the first look.
    virtual void FirstFrame() {}
    /// At each look.
    virtual void Look() = 0;
    /// In the frame in which the outcome has been set.
    virtual void AtOutcome() {}
    /// When the two seconds after the outcome are over, or the run ended without one.
    virtual void AtEnd() {}

    /// Each as "where: what".
    const std::vector<std::pair<std::string, std::string>>& Findings() const { return _findings; }

    RunRule(const StageFile& stage, const Route& route, glm::ivec2 screen);

protected:
    void Note(const std::string& where, const std::string& what);
    /// The template's file, for what belongs to no tap.
    const std::string& File() const { return _file; }
    /// As "750x1334".
    std::string Shape() const;
    /// Seconds since play began, at this look.
    float Seconds() const;
    bool Excused(const std::string& rule) const { return _stage.except.contains(rule); }

    const StageFile& _stage;
    const Route& _route;
    const glm::ivec2 _screen;

private:
    friend class RunRules;

    std::string _file;
    int _frame = 0;
    std::vector<std::pair<std::string, std::string>> _findings;
};

/// Every rule that follows a run, for one route at one screen shape.
class RunRules {
public:
    /// Game seconds between looks.
    static constexpr float kLookSeconds = 0.1f;
    /// How long a run is followed after its outcome.
    static constexpr float kAfterOutcomeSeconds = 2;

    RunRules(const StageFile& stage, const Route& route, glm::ivec2 screen);
    ~RunRules();

    void FirstFrame();
    /// After each frame of play and of the seconds after the outcome; looks every tenth of a second.
    void AfterFrame();
    void AtOutcome();
    void AtEnd();

    /// Of every rule, in the order of the rules.
    std::vector<std::pair<std::string, std::string>> Findings() const;

private:
    std::vector<std::unique_ptr<RunRule>> _rules;
    int _frame = 0;
};

/// Whether what moves is followed, as it is unless asked otherwise: the rules above, the end in the picture, and
/// what is shot whole at its tap.
bool FollowsMotion();
void FollowMotion(bool follow);

// What the rules share.

/// Layers on which nothing is seen or solid for a person to be inside.
inline constexpr LayerMask kSolidLayers = LayerMask::All().Without(
    LayerMask::Of(Layers::IGNORE_RAYCAST, Layers::UI, Layers::BACKGROUND, Layers::HARMLESS_EFFECT));

/// The stage's own root, under the game's manager.
Ref<SceneObject> StageRoot();
/// The people of the stage, living or not.
std::vector<Ref<Character>> StagePeople();
/// Whether he lives: his animator runs and he has not been marked dead.
bool IsLiving(Ref<Character> person);
/// How opaque a renderer draws, 0 for one that is off or invisible; less than `kLeastDrawnAlpha` is not drawn, and
/// less than `kOpaque` is seen through.
inline constexpr float kLeastDrawnAlpha = 0.05f;
inline constexpr float kOpaque = 0.99f;
/// How deep a person may lie in another person or in something solid: his colliders are only about his shape, and he
/// may sit on a cushion.
inline constexpr float kPersonOverlap = 0.25f;
/// How far from where a thing goes, or a man dies under water, a burst or a splash may be to mark the place, beyond
/// his or its own size, in metres.
inline constexpr float kMarkReach = 1.5f;
float DrawnAlpha(const MeshRenderer& renderer);
/// Whether anything of it is drawn, opaque enough to be seen.
bool IsDrawn(Ref<SceneObject> thing);
/// The person that a part, a limb say, belongs to.
Ref<Character> PersonOf(Ref<SceneObject> part);
/// Whether anything of it kills, by its layer or its kind.
bool Kills(Ref<SceneObject> piece);
/// How a finding names him: "the villain \"Enemy\"", "the person to spare \"Girl\"".
std::string RoleOf(Ref<Character> person);

/// The makers of each rule, in the order in which they report. Defined with the rules.
std::unique_ptr<RunRule> MakePassThroughRule(const StageFile& stage, const Route& route, glm::ivec2 screen);
std::unique_ptr<RunRule> MakeSolidRule(const StageFile& stage, const Route& route, glm::ivec2 screen);
std::unique_ptr<RunRule> MakeVanishRule(const StageFile& stage, const Route& route, glm::ivec2 screen);
std::unique_ptr<RunRule> MakeDeathRule(const StageFile& stage, const Route& route, glm::ivec2 screen);
std::unique_ptr<RunRule> MakeBlastRule(const StageFile& stage, const Route& route, glm::ivec2 screen);
