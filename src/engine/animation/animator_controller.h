#pragma once

#include <map>

#include "engine/animation/animation_clip.h"

/// Parameters by name. Every kind is kept as a number: false is 0 and true is 1.
using AnimatorParameters = std::map<std::string, float, std::less<>>;

/// Says which clip an `Animator` plays when. As a field it is a map, the path of a file that holds one, or a list
/// of these, each adding to those before it. See docs/components/characters.md.
class AnimatorController {
public:
    /// In place of a state's name: hands the choice back to the rules.
    static constexpr std::string_view kAutomatic = "auto";

    struct State {
        SharedClip clip;
        float speed = 1;
        /// The state that follows a clip that plays once; empty to hold its last pose.
        std::string then;
    };

    /// Adds what a map or a file describes. Names are replaced, and new rules are tried before the old ones.
    void Extend(const Data& description);

    /// Every clip is also a state of its own name. The state has no clip if there is no such name.
    State FindState(std::string_view name) const;
    const ClipSet& Clips() const { return _clips; }
    /// The state of the first urgent, or ordinary, rule that holds; empty if none does.
    std::string_view Choose(const AnimatorParameters& parameters, bool urgent) const;
    /// Empty for an unknown trigger.
    std::string_view StateOfTrigger(std::string_view trigger) const;
    /// `kAutomatic` for a number that is not mapped.
    std::string_view StateOfPose(int pose) const;
    /// The state named as `start`, or else the rules' choice before any parameter is set, or else the first clip.
    std::string_view StartState() const;

    /// Falls back on the controller's default, and then on 0.
    float Value(const AnimatorParameters& parameters, std::string_view name) const;
    /// The factor on the speed of every state.
    float Pace(const AnimatorParameters& parameters) const;
    /// Seconds of a cross-fade.
    float Fade() const { return _fade; }

private:
    struct Condition {
        std::string parameter;
        std::optional<float> equals;
        std::optional<float> above;
        std::optional<float> below;
    };

    struct Rule {
        std::vector<Condition> conditions;
        std::string state;
        bool urgent = false;
    };

    void Extend(const Data& description, int depth);
    void AddStates(const Data& states);
    Rule ReadRule(const Data& data) const;
    std::string ReadStateName(const Data& name) const;
    bool Holds(const Condition& condition, const AnimatorParameters& parameters) const;

    ClipSet _clips;
    std::map<std::string, State, std::less<>> _states;
    std::vector<Rule> _rules;
    std::map<std::string, std::string, std::less<>> _triggers;
    std::map<int, std::string> _poses;
    AnimatorParameters _defaults;
    std::string _start;
    std::string _paceParameter;
    float _fade = 0.15f;
};

void ReadField(const Data& data, AnimatorController& controller, const Names&);
