#include "engine/animation/clip_player.h"

#include "engine/animation/clip_targets.h"

REGISTER_COMPONENT(ClipPlayer)

void ClipPlayer::Play(const std::string& name) {
    const SharedClip clip = _clips.Find(name);
    // Thrown, so that the callback that asked, a template's calls or a script, names its line.
    if (!clip) throw AbsentReference(fmt::format("{} has no clip {}", Object()->Path(), Data::Excerpt(name)));
    if (IsPlaying() && _playback.Clip() == clip) return;
    _playback.Start(Object(), clip, 0);
    _stopped = false;
}

void ClipPlayer::Created() {
    Animated::Created();
    CheckClipCalls(Object(), _clips);
    if (!_start.IsNull() && !IsPlaying()) _playback.Start(Object(), _clips.Require(_start), 0);
}

void ClipPlayer::Advance(float seconds) {
    if (!_stopped) _playback.Advance(seconds);
}
