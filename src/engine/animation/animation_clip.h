#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

/// How one property of one object changes through a clip.
struct ClipTrack {
    /// `Offset` is a position measured from where the object was placed; `Rotation` is in Euler degrees.
    enum class Channel { Position, Offset, Rotation, Scale, Visible };

    struct Key {
        /// A share of one cycle, from 0 to 1.
        float time = 0;
        Vec3 value{};
        Vec3 slope{};
    };

    /// The value when `progress` (0 to 1) of the clip has passed.
    Vec3 Sample(float progress) const;

    /// A descendant's name, a path of such names, or "." for the animated object itself.
    std::string target;
    Channel channel = Channel::Rotation;
    std::vector<Key> keys;
    /// Whether the last key leads back to the first.
    bool wraps = false;
    bool linear = false;
    /// How often the keys are run through in one clip, and how far into them it starts.
    float cycles = 1;
    float phase = 0;
};

/// A method that a clip calls as it passes a moment.
struct ClipCall {
    float seconds = 0;
    std::string target;
    std::string method;
    Data argument;
};

/// Keyed motion of an object and its descendants. See docs/components/characters.md for the format.
struct AnimationClip {
    std::string name;
    float seconds = 1;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    /// In order of time.
    std::vector<ClipCall> calls;
    /// Where it was written, for errors.
    Data source;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

/// Clips by name. As a field it is a map of clips, the path of a file that holds such a map, or a list of either.
class ClipSet {
public:
    /// A clip replaces an earlier one of its name, and may name any earlier one as its `base`.
    void Add(const Data& clips);
    /// Null if there is none.
    SharedClip Find(std::string_view name) const;
    /// Throws a `DataError` if there is none.
    SharedClip Require(const Data& name) const;
    const std::vector<SharedClip>& All() const { return _clips; }

private:
    void Put(SharedClip clip);

    std::vector<SharedClip> _clips;
};

void ReadField(const Data& data, ClipSet& clips, const Names&);
