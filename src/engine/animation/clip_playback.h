#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"

class RigidBody;

/// Plays one clip at a time on an object and its descendants. What a new clip does not key goes back to how it stood
/// before any clip moved it.
class ClipPlayback {
public:
    /// Blends in from the present pose over `fade` seconds. Throws a `DataError` if a keyed object is missing.
    void Start(Ref<SceneObject> root, SharedClip clip, float fade);
    /// Poses the objects without letting time pass, loose ragdoll limbs included.
    void Snap();
    /// Moves on, poses the objects and then makes the calls that were passed.
    void Advance(float seconds);

    const SharedClip& Clip() const { return _clip; }
    /// Nothing was started, or a clip that plays once has reached its end.
    bool Finished() const { return !_clip || _finished; }

private:
    /// The properties that clips key; those that are empty are left alone.
    struct Stance {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
        std::optional<bool> visible;
    };

    /// An object that some clip has keyed.
    struct Part {
        std::string name;
        Ref<SceneObject> object;
        Ref<RigidBody> body;
        Stance rest;
        Stance fadeStart;
        /// The last pose of an earlier clip gives way to this wherever the present clip keys nothing.
        Stance fallback;
        Stance wanted;
    };

    static Stance StanceOf(const SceneObject& object);
    Ref<SceneObject> Resolve(std::string_view path, const AnimationClip& clip) const;
    size_t PartFor(const std::string& name, const AnimationClip& clip);
    void Sample();
    void Move(bool evenLoose);
    void ShowAndHide();
    void MakeCalls(const AnimationClip& clip, float from, float to) const;

    Ref<SceneObject> _root;
    SharedClip _clip;
    std::vector<Part> _parts;
    /// For each track of the clip, its place in `_parts`.
    std::vector<size_t> _partOfTrack;
    float _time = 0;
    float _fade = 0;
    float _faded = 0;
    bool _finished = false;
};
