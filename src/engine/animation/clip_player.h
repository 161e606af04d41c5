#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/clip_playback.h"

/// Plays clips by name, with no states and no blending. A clip that plays once leaves things as it ends.
class ClipPlayer final : public Animated {
public:
    /// From its beginning, unless it is playing already. An unknown name logs an error.
    void Play(const std::string& name);
    /// Leaves things as they stand.
    void Stop() { _stopped = true; }
    bool IsPlaying() const { return !_stopped && !_playback.Finished(); }

    void Created() override;
    void Advance(float seconds) override;

private:
    ClipSet _clips;
    /// The name of a clip that plays by itself.
    Data _start;
    FIELDS(_clips, _start)
    CALLS(Play, Stop)

    ClipPlayback _playback;
    bool _stopped = false;
};
