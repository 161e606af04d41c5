/*
 * Merges layers of description into one controller, and answers which state its rules, triggers
 * and poses lead to. `Extend` follows paths and lists down to maps, and applies a map's base
 * before the map itself, so the nearer layer wins. Within a map, clips come before states, and
 * states before whatever names them, because an unknown name is an error. The queries change
 * nothing, and the views they return may point into the controller's own strings, so they must not
 * be kept across a change to it.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/assets/resources.h"

namespace {

constexpr int kDeepestBase = 16;

float ReadNumberOrFlag(const Data& data) {
    return data.IsNumber() ? data.Float() : static_cast<float>(data.Bool());
}

}  // namespace

void AnimatorController::Extend(const Data& description) {
    Extend(description, 0);
}

void AnimatorController::Extend(const Data& description, int depth) {
    // Lists and paths count towards the depth as well as bases: a base given as a path takes one
    // level for the path and one for its content.
    if (depth > kDeepestBase) description.Fail("this controller is its own base");
    if (description.IsScalar()) return Extend(Resources::ReadUnfolded(description.Text(), description), depth + 1);
    if (!description.IsMap()) {
        for (const Data& layer : description.Items()) Extend(layer, depth + 1);
        return;
    }

    description.AllowKeys(
        {"base", "clips", "states", "parameters", "rules", "triggers", "poses", "start", "fade", "pace"});
    Extend(description["base"], depth + 1);
    _clips.Add(description["clips"]);
    AddStates(description["states"]);

    std::vector<Rule> rules;
    for (const Data& rule : description["rules"].Items()) rules.push_back(ReadRule(rule));
    // Gathered first and inserted as a block, which keeps their written order: a and b added to x
    // give a, b, x. Inserting them singly at the front would turn a and b round.
    _rules.insert(_rules.begin(), rules.begin(), rules.end());

    for (const auto& [name, value] : description["parameters"].Entries()) {
        _defaults[name.Text()] = ReadNumberOrFlag(value);
    }
    for (const auto& [name, state] : description["triggers"].Entries()) _triggers[name.Text()] = ReadStateName(state);
    for (const auto& [number, state] : description["poses"].Entries()) _poses[number.Int()] = ReadStateName(state);
    if (!description["start"].IsNull()) _start = ReadStateName(description["start"]);
    if (description.Has("fade")) _fade = description["fade"].Float();
    if (description.Has("pace")) _paceParameter = description["pace"].Text();
}

void AnimatorController::AddStates(const Data& states) {
    for (const auto& [name, data] : states.Entries()) {
        data.AllowKeys({"clip", "speed", "then"});
        // Starts from a blank state, so one that is described again does not keep its earlier
        // speed or follower.
        State& state = _states[name.Text()] = {};
        // Without "clip", the state plays the clip of its own name.
        state.clip = _clips.Require(data.Has("clip") ? data["clip"] : name);
        if (data.Has("speed")) state.speed = data["speed"].Float();
    }
    // Only now, since a state may be followed by one that is written after it.
    for (const auto& [name, data] : states.Entries()) {
        if (data.Has("then")) _states[name.Text()].then = ReadStateName(data["then"]);
    }
}

AnimatorController::Rule AnimatorController::ReadRule(const Data& data) const {
    data.AllowKeys({"when", "play", "urgent"});
    // "auto" means the rules' choice, so a rule that led to it would have no state to give.
    if (!data.Has("play") || data["play"].Text() == kAutomatic) data.Fail("a rule needs a state to \"play\"");
    Rule rule;
    rule.state = ReadStateName(data["play"]);
    rule.urgent = data.Has("urgent") && data["urgent"].Bool();
    // A rule without conditions always holds. Rules of the same urgency after it are never
    // reached, so it serves as the fallback at the end.
    for (const auto& [parameter, test] : data["when"].Entries()) {
        Condition& condition = rule.conditions.emplace_back();
        condition.parameter = parameter.Text();
        if (test.IsMap()) {
            test.AllowKeys({"above", "below"});
            condition.above = Read<std::optional<float>>(test["above"]);
            condition.below = Read<std::optional<float>>(test["below"]);
        } else {
            condition.equals = ReadNumberOrFlag(test);
        }
    }
    return rule;
}

std::string AnimatorController::ReadStateName(const Data& name) const {
    // A state is known if it has a clip, which covers both described states and plain clips.
    if (name.Text() == kAutomatic || FindState(name.Text()).clip) return name.Text();
    std::vector<std::string_view> names{kAutomatic};
    for (const auto& [known, state] : _states) names.push_back(known);
    for (const SharedClip& clip : _clips.All()) names.push_back(clip->name);
    name.FailUnknown("state", name.Text(), names);
}

AnimatorController::State AnimatorController::FindState(std::string_view name) const {
    const auto found = _states.find(name);
    State state = found == _states.end() ? State() : found->second;
    // By name, so that a clip replaced by a later description also replaces it in the earlier states.
    state.clip = _clips.Find(state.clip ? std::string_view(state.clip->name) : name);
    return state;
}

bool AnimatorController::Holds(const Condition& condition, const AnimatorParameters& parameters) const {
    const float value = Value(parameters, condition.parameter);
    // Tests that were not given pass. Both bounds are strict: above 0.1 and below 0.5 accepts 0.3
    // but not 0.1. Equality is exact, which suits flags and whole numbers.
    return (!condition.equals || value == *condition.equals) && (!condition.above || value > *condition.above) &&
           (!condition.below || value < *condition.below);
}

std::string_view AnimatorController::Choose(const AnimatorParameters& parameters, bool urgent) const {
    const auto holds = [&](const Condition& condition) { return Holds(condition, parameters); };
    for (const Rule& rule : _rules) {
        // Urgent and ordinary rules share one list, but each call looks at one kind only; the
        // first that holds wins.
        if (rule.urgent == urgent && std::ranges::all_of(rule.conditions, holds)) return rule.state;
    }
    return {};
}

std::string_view AnimatorController::StateOfTrigger(std::string_view trigger) const {
    const auto found = _triggers.find(trigger);
    return found == _triggers.end() ? std::string_view() : found->second;
}

std::string_view AnimatorController::StateOfPose(int pose) const {
    const auto found = _poses.find(pose);
    return found == _poses.end() ? kAutomatic : found->second;
}

std::string_view AnimatorController::StartState() const {
    // A start of "auto" counts as none, so that callers get a real state, or an empty name when
    // there is neither a matching rule nor a clip.
    if (!_start.empty() && _start != kAutomatic) return _start;
    const std::string_view chosen = Choose({}, false);
    return chosen.empty() && !_clips.All().empty() ? _clips.All().front()->name : chosen;
}

float AnimatorController::Value(const AnimatorParameters& parameters, std::string_view name) const {
    // A parameter that was set to 0 still hides its default.
    if (const auto set = parameters.find(name); set != parameters.end()) return set->second;
    const auto preset = _defaults.find(name);
    return preset == _defaults.end() ? 0 : preset->second;
}

float AnimatorController::Pace(const AnimatorParameters& parameters) const {
    // Without a pace parameter the speed is unchanged. A named one that is neither set nor given a
    // default reads as 0, which brings every clip to a halt.
    return _paceParameter.empty() ? 1 : Value(parameters, _paceParameter);
}

void ReadField(const Data& data, AnimatorController& controller, const Names&) {
    // Starts from a blank controller, since `Extend` only ever adds to what is there.
    controller = {};
    controller.Extend(data);
}
