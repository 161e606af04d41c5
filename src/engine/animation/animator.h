#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"

/// Chooses and blends clips from parameters, triggers and pose numbers, as its controller says. What scripts ask for
/// takes effect with the frame's animation. Disabled, it freezes the pose: a character is alive while this is enabled.
class Animator final : public Animated {
public:
    // A name that the controller does not know has no effect.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetTrigger(const std::string& name);
    float GetFloat(std::string_view name) const { return _controller.Value(_parameters, name); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Sets this bool, and clears the one that was selected before it.
    void Select(const std::string& name);

    /// Sets "Action" to the pose's number and fires "ChangeAction". The pose holds until another pose, a trigger or
    /// `Play` replaces it; only urgent rules interrupt it.
    void StrikePose(int pose);
    /// Goes to a state or clip by name, until the rules change their choice. An unknown name logs an error.
    void Play(const std::string& state);
    /// The name of the state being played.
    const std::string& State() const { return _playing; }
    /// A cross-fade counts as the clip that it leads to.
    int PlayingClipCount() const { return _playback.Clip() ? 1 : 0; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const AnimatorController& Controller() const { return _controller; }
    /// Starts afresh with another controller, without the parameters set so far or the template's additions.
    void SetController(AnimatorController controller);

    void Created() override;
    void CheckFields() const override;
    void Enabled() override;
    void Advance(float seconds) override;

private:
    /// What the template adds to the controller.
    Data Extension() const;
    struct Request {
        enum class Kind { Trigger, State };
        Kind kind;
        std::string name;
    };

    void Begin();
    void FollowRules();
    void Serve(const Request& request);
    void GoTo(std::string_view state, bool posed);
    void PlayChoice();

    AnimatorController _controller;
    float _speed = 1;
    /// What a template adds to the controller, under the controller's own keys.
    Data _clips, _states, _rules, _triggers, _poses, _start;
    FIELDS(_controller, _speed, _clips, _states, _rules, _triggers, _poses, _start)
    CALLS(SetTrigger, Select, StrikePose, Play, SetSpeed)

    AnimatorParameters _parameters;
    std::string _selected;
    std::vector<Request> _requests;

    /// The ordinary rules' latest choice.
    std::string _ruled;
    /// What plays unless an urgent rule holds.
    std::string _chosen;
    bool _posed = false;
    bool _replay = false;

    std::string _playing;
    AnimatorController::State _state;
    ClipPlayback _playback;
    bool _hasAdvanced = false;
};
