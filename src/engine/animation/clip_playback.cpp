/*
 * Drives objects from the tracks of a clip. `Start` ties each track to an entry of `_parts` and
 * notes the pose to blend from; `Advance` then moves the time on, lets `Sample` work out the
 * wanted stance of each part, has `Move` and `ShowAndHide` write it to the objects, and makes the
 * calls that were passed. Parts stay in the list from clip to clip, so a later clip still knows
 * how an object stood before the first one keyed it.
 */
#include "engine/animation/clip_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_targets.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void ClipPlayback::Start(Ref<SceneObject> root, SharedClip clip, float fade) {
    _root = root;
    // Resolving a target can throw, so the earlier clip, its track indices and its time stay as
    // they are until all the tracks are resolved.
    std::vector<size_t> partOfTrack;
    for (const ClipTrack& track : clip->tracks) partOfTrack.push_back(PartFor(track.target, *clip));

    for (Part& part : _parts) {
        if (!part.object) continue;
        part.fadeStart = StanceOf(*part.object);
        // `wanted` still holds what the earlier clip drove. Only those properties return to rest;
        // one that is empty stays empty and is left alone.
        if (part.wanted.position) part.fallback.position = part.rest.position;
        if (part.wanted.rotation) part.fallback.rotation = part.rest.rotation;
        if (part.wanted.scale) part.fallback.scale = part.rest.scale;
        if (part.wanted.visible) part.fallback.visible = part.rest.visible;
    }
    _partOfTrack = std::move(partOfTrack);
    // A fade of 0.5 on a clip of 0.3 seconds is cut to 0.3, so the blend is over when the clip is.
    _fade = std::min(fade, clip->seconds);
    _clip = std::move(clip);
    _time = 0;
    _faded = 0;
    _finished = false;
}

void ClipPlayback::Snap() {
    if (!_clip) return;
    _faded = _fade;
    Sample();
    Move(true);
    ShowAndHide();
}

void ClipPlayback::Advance(float seconds) {
    if (Finished() || seconds <= 0) return;

    // A call, or an object that is shown or hidden, may start another clip.
    const SharedClip clip = _clip;
    const float from = _time;
    // A step counts for at most one length of the clip, so it wraps at most once. In a loop of 2
    // seconds, a step of 1 from 1.5 gives 2.5 and a new time of 0.5; the calls from 1.5 on are
    // made first, then those before 0.5.
    const float to = from + std::min(seconds, clip->seconds);
    _finished = !clip->loops && to >= clip->seconds;
    _time = _finished ? clip->seconds : std::fmod(to, clip->seconds);
    _faded = _finished ? _fade : _faded + seconds;

    Sample();
    {
        const ContinuousMotion motion;
        Move(false);
    }
    ShowAndHide();
    if (to < clip->seconds) return MakeCalls(*clip, from, to);
    // The upper bound of a range is left out, so a call that lies exactly at the clip's end needs
    // an open one.
    MakeCalls(*clip, from, INFINITY);
    if (clip->loops) MakeCalls(*clip, 0, to - clip->seconds);
}

ClipPlayback::Stance ClipPlayback::StanceOf(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale(), object.IsShown()};
}

Ref<SceneObject> ClipPlayback::Resolve(std::string_view path, const AnimationClip& clip) const {
    const Ref<SceneObject> object = FindClipTarget(_root, path);
    if (!object) clip.source.Fail(fmt::format("clip \"{}\" finds no \"{}\" in {}", clip.name, path, _root->Path()));
    return object;
}

size_t ClipPlayback::PartFor(const std::string& name, const AnimationClip& clip) {
    // A known part keeps its first rest stance; taking it anew would mistake a pose in mid-clip
    // for rest.
    const auto known = std::ranges::find(_parts, name, &Part::name);
    if (known != _parts.end()) return known - _parts.begin();

    Part part;
    part.name = name;
    part.object = Resolve(name, clip);
    part.body = part.object->Get<RigidBody>();
    part.rest = StanceOf(*part.object);
    _parts.push_back(std::move(part));
    return _parts.size() - 1;
}

void ClipPlayback::Sample() {
    for (Part& part : _parts) {
        part.wanted = part.fallback;
        // The fallback has just gone into `wanted` at full weight for the last time. From the next
        // sample on, a property without a track is free for other code to set.
        if (_faded >= _fade) part.fallback = {};
    }
    for (size_t index = 0; index < _partOfTrack.size(); ++index) {
        const ClipTrack& track = _clip->tracks[index];
        const Vec3 value = track.Sample(_time / _clip->seconds);
        Part& part = _parts[_partOfTrack[index]];
        switch (track.channel) {
            case ClipTrack::Channel::Position: part.wanted.position = value; break;
            // Added to the rest position and not to the present one, so it does not build up: a
            // rest height of 2 and an offset of 0.5 give 2.5 at each sample.
            case ClipTrack::Channel::Offset: part.wanted.position = *part.rest.position + value; break;
            case ClipTrack::Channel::Rotation: part.wanted.rotation = FromEuler(value); break;
            case ClipTrack::Channel::Scale: part.wanted.scale = value; break;
            case ClipTrack::Channel::Visible: part.wanted.visible = value.x > 0; break;
        }
    }
}

void ClipPlayback::Move(bool evenLoose) {
    const bool fading = _faded < _fade;
    // With no fade `fading` is false, which keeps a zero-width range out of `smoothstep`. A
    // quarter of the way through a fade the share is about 0.16, halfway it is 0.5.
    const float share = fading ? glm::smoothstep(0.0f, _fade, _faded) : 1;
    for (const Part& part : _parts) {
        SceneObject* object = part.object.TryGet();
        if (!object) continue;
        const Stance& from = part.fadeStart;
        const Stance& to = part.wanted;
        if (to.scale) object->SetLocalScale(fading ? glm::mix(*from.scale, *to.scale, share) : *to.scale);

        // A dynamic body belongs to the simulation, even on a character that is still alive.
        if (!evenLoose && part.body && !part.body->IsKinematic()) continue;
        if (to.position)
            object->SetLocalPosition(fading ? glm::mix(*from.position, *to.position, share) : *to.position);
        if (to.rotation) {
            object->SetLocalRotation(fading ? glm::slerp(*from.rotation, *to.rotation, share) : *to.rotation);
        }
    }
}

void ClipPlayback::ShowAndHide() {
    // By index, since a callback of the object may start a clip that adds parts.
    for (size_t index = 0; index < _parts.size(); ++index) {
        // Both are copied out first, since parts added during `SetActive` can move the vector's
        // storage.
        const Ref<SceneObject> object = _parts[index].object;
        const std::optional<bool> visible = _parts[index].wanted.visible;
        if (object && visible && *visible != object->IsShown()) object->SetActive(*visible);
    }
}

void ClipPlayback::MakeCalls(const AnimationClip& clip, float from, float to) const {
    for (const ClipCall& call : clip.calls) {
        // Half open, so a call at 0.3 is left out of a step from 0.2 to 0.3 and made by the step
        // that starts there.
        if (call.seconds >= from && call.seconds < to) MakeClipCall(_root, call);
    }
}
