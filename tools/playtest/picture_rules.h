#pragma once

// What the picture promises a player, measured in what is drawn while a route is played at one screen shape: people
// and what is shot are in sight and clear of the heads-up display, the villain's death is seen, people are big enough,
// labels and people keep apart, only backdrop lies under the display, and red is only on what kills.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"
#include "playtest/stage_file.h"

class Picture;

/// What is drawn red must kill on some run of the stage: it holds a killing layer or block, or a blast comes from it.
/// One serves every run of a stage, since a charge that the win leaves alone may show what it does on another route.
class RedPromise {
public:
    /// Notes what is drawn red in the picture.
    void Sight(const Picture& picture);
    /// Looks, in whatever run is being played, for what shows a red thing to kill.
    void Prove();
    /// What is red and at someone as he dies is what killed him.
    void ProveByDeath(Ref<SceneObject> person);
    /// Each red thing that no run has shown to kill.
    std::vector<std::string> Broken() const;

private:
    struct Red {
        /// Its path within the stage, which is the same on every run, and that of the part of it that is red.
        std::string name;
        std::string part;
        Vec2 pixel{};
        Vec2 screen{};
        int cells = 0;
        bool kills = false;
        Vec3 at{};
    };
    std::vector<Red> _red;
    /// The name of the stage that the red was seen in. A run that goes on through the result screens places the next
    /// stage, whose pieces prove nothing of this one's.
    std::string _stage;
    /// The serials of the people whose deaths have been looked at.
    std::vector<uint64_t> _deathsSeen;
};

class PictureRules {
public:
    /// The share of a person, or of what a route shoots, that must lie inside the picture and clear of the display.
    /// The rest is for a hand or a hat brim at an edge.
    static constexpr float kInSightShare = 0.9f;

    /// `main` is the shape at which sizes are measured and red is sighted.
    PictureRules(const StageFile& stage, const Route& route, glm::ivec2 screen, bool main, RedPromise* red);

    /// Before the start tap, while the target labels show.
    void BeforeStart();
    /// In the first frame of play.
    void FirstFrame();
    /// Just before tap `index` of the route is made.
    void BeforeTap(size_t index);
    /// Just before tap `index` of a route other than "win", on which only what it shoots is looked at.
    void BeforeTapOfAnotherRoute(size_t index);
    /// After each frame of play, and of the second that follows the outcome.
    void AfterFrame();
    /// In the frame in which the outcome has been set.
    void AtOutcome();
    /// When the route and the seconds after it are over.
    void AtEnd();

    /// Each as "where: what".
    const std::vector<std::pair<std::string, std::string>>& Findings() const { return _findings; }

    /// The screen rectangles of what the heads-up display draws now: title, counters and buttons.
    static std::vector<std::pair<std::string, UIRect>> DisplayRects();

private:
    struct Death {
        Ref<SceneObject> person;
        int frame = 0;
        int seen = 0;
        int looked = 0;
        float worst = 1;
    };

    void Note(const std::string& where, const std::string& what);
    /// Of its silhouette, what lies inside the picture and clear of the display, and where the most of the rest lies.
    float InSightShare(Ref<SceneObject> thing, std::string* mostOfTheRest = nullptr) const;
    /// `mayComeIn`: what is not yet in sight is followed, and must come in.
    void InSight(Ref<SceneObject> thing, const std::string& who, const std::string& moment, const std::string& where,
                 bool mayComeIn, float least = kInSightShare);
    /// Everyone, and what the route shoots, at or after the outcome.
    void InTheEnd(const std::string& moment);
    /// `over`: the route is, and what has not come in by now never did.
    void LookAtComing(bool over);
    void LabelsApart();
    void BigEnough();
    void OnlyBackdropUnderDisplay(const Picture& picture, const std::vector<std::pair<std::string, UIRect>>& display);
    void PeopleApart(const std::string& moment);
    void LookAtDeaths();
    std::string Shape() const;
    /// The name of the display's element over that screen point, if any.
    const std::string* UnderDisplay(Vec2 point) const;
    bool Excused(const std::string& rule) const { return _stage.except.contains(rule); }

    const StageFile& _stage;
    const Route& _route;
    glm::ivec2 _screen;
    bool _main;
    std::string _file;
    std::vector<std::pair<std::string, UIRect>> _display;
    std::vector<std::pair<std::string, std::string>> _findings;
    std::vector<Ref<SceneObject>> _alive;
    std::vector<Death> _deaths;
    /// Out of sight in the first frame, for now.
    struct Coming {
        Ref<SceneObject> thing;
        std::string who;
        std::string where;
        float share = 0;
        std::string rest;
    };
    std::vector<Coming> _coming;
    RedPromise* _red;
    /// The first of two looks for people inside something, and when it was taken.
    std::vector<std::string> _restingPairs;
    std::vector<std::string> _restTexts;
    std::string _restMoment;
    int _restFrame = 0;
    int _frame = 0;
    bool _outcomeSeen = false;
};
