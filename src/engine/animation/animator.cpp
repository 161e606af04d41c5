/*
 * Turns parameters and requests from scripts into the clip that plays. The setters only store;
 * `Advance` then follows the ordinary rules, serves the queued requests in order, lets an urgent
 * rule override the result, and moves the playback on. Later steps win, so a request beats a rule
 * that changed in the same frame. Parameters stay until they are set again, while requests are
 * used up.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/clip_targets.h"

REGISTER_COMPONENT(Animator)

namespace {

constexpr const char* kPoseNumber = "Action";
constexpr const char* kPoseTrigger = "ChangeAction";

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    _parameters.insert_or_assign(std::string(name), value);
}

void Animator::SetTrigger(const std::string& name) {
    // A disabled animator keeps its requests, and a script may go on firing at it every frame.
    std::erase_if(_requests, [&](const Request& earlier) { return earlier.name == name; });
    _requests.push_back({Request::Kind::Trigger, name});
}

void Animator::Select(const std::string& name) {
    // Cleared before the new one is set, so that selecting the same name twice leaves it true.
    if (!_selected.empty()) SetBool(_selected, false);
    _selected = name;
    SetBool(name, true);
}

void Animator::StrikePose(int pose) {
    SetInteger(kPoseNumber, pose);
    SetTrigger(kPoseTrigger);
}

void Animator::Play(const std::string& state) {
    // Only the latest state asked for is kept; waiting triggers stay in the queue.
    std::erase_if(_requests, [](const Request& earlier) { return earlier.kind == Request::Kind::State; });
    _requests.push_back({Request::Kind::State, state});
}

void Animator::SetController(AnimatorController controller) {
    _controller = std::move(controller);
    _clips = _states = _rules = _triggers = _poses = _start = {};
    _parameters.clear();
    _requests.clear();
    Begin();
}

Data Animator::Extension() const {
    return Data::Map({{"clips", _clips},
                      {"states", _states},
                      {"rules", _rules},
                      {"triggers", _triggers},
                      {"poses", _poses},
                      {"start", _start}});
}

void Animator::CheckFields() const {
    // A state that the template names but the controller lacks would otherwise fail only once it plays.
    AnimatorController trial = _controller;
    // Tried on a copy, because extending the real controller here would add everything again in
    // `Created`.
    trial.Extend(Extension());
}

void Animator::Created() {
    Animated::Created();
    _controller.Extend(Extension());
    // They are part of the controller now, which is what a copy of this object takes over.
    _clips = _states = _rules = _triggers = _poses = _start = {};
    Begin();
}

void Animator::Enabled() {
    // An animator that is enabled again keeps its clip and goes on from the frozen pose.
    if (_playback.Clip()) return;
    // Posed at once, so that neither the first picture nor the first physics step meets the bare rig.
    PlayChoice();
    _playback.Snap();
}

void Animator::Advance(float seconds) {
    FollowRules();
    // The queue is emptied before anything is served, so a request that throws is not tried again
    // next frame. Those behind it are dropped with it.
    for (const Request& request : std::exchange(_requests, {})) Serve(request);
    PlayChoice();
    // Set after the choice, so that the first frame's clip also starts without a fade.
    _hasAdvanced = true;

    // The factors multiply: speed 2, state speed 0.5 and pace 1.5 advance the clip by 1.5 times
    // the frame's time.
    _playback.Advance(seconds * _speed * _state.speed * _controller.Pace(_parameters));
    // Skipped while an urgent rule's state plays, since that is not the chosen one. Passing
    // `_posed` on keeps a pose that runs into a second state protected from the rules.
    if (_playback.Finished() && _playing == _chosen && !_state.then.empty()) GoTo(_state.then, _posed);
}

void Animator::Begin() {
    // The rules' choice without parameters is the baseline. A start state that differs from it
    // therefore holds until the rules change their mind.
    _ruled = _controller.Choose({}, false);
    _chosen = _controller.StartState();
    _posed = false;
    _playing.clear();
    CheckClipCalls(Object(), _controller.Clips());
}

void Animator::FollowRules() {
    const std::string_view ruled = _controller.Choose(_parameters, false);
    // Only a change counts; otherwise a rule that goes on holding would undo a trigger's state on
    // the next frame.
    if (ruled == _ruled) return;
    // Noted even during a pose, so that leaving it leads to the rules' current choice.
    _ruled = ruled;
    if (!_posed) GoTo(AnimatorController::kAutomatic, false);
}

void Animator::Serve(const Request& request) {
    if (request.kind == Request::Kind::Trigger && request.name == kPoseTrigger) {
        // The number is read when the trigger is served, so of several poses struck before that,
        // the last counts.
        return GoTo(_controller.StateOfPose(GetInteger(kPoseNumber)), true);
    }
    const std::string_view state =
        request.kind == Request::Kind::Trigger ? _controller.StateOfTrigger(request.name) : request.name;
    if (state.empty()) return;
    if (state != AnimatorController::kAutomatic && !_controller.FindState(state).clip) {
        // Thrown, so that the error names the line of this animator.
        throw AbsentReference(fmt::format("{} has no animator state {}", Object()->Path(), Data::Excerpt(state)));
    }
    GoTo(state, false);
    // Asking again for a clip that plays once restarts it, while a loop runs on undisturbed.
    _replay = state == _playing && !_state.clip->loops;
}

void Animator::GoTo(std::string_view state, bool posed) {
    const bool automatic = state == AnimatorController::kAutomatic;
    _posed = posed && !automatic;
    if (automatic) state = _ruled.empty() ? _controller.StartState() : _ruled;
    _chosen = state;
}

void Animator::PlayChoice() {
    const std::string_view urgent = _controller.Choose(_parameters, true);
    const std::string_view wanted = urgent.empty() ? _chosen : urgent;
    // The wish to replay is used up even when an urgent rule overrides it, so it cannot restart a
    // clip later.
    const bool replay = std::exchange(_replay, false) && urgent.empty();
    if (wanted.empty() || (wanted == _playing && !replay)) return;

    _playing = wanted;
    _state = _controller.FindState(wanted);
    _playback.Start(Object(), _state.clip, _hasAdvanced ? _controller.Fade() : 0);
}
