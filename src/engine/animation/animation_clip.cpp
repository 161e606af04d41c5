/*
 * Turns written clips into shared, constant ones, and samples their tracks as smooth curves.
 * `ClipSet::Add` takes a description apart and hands each entry to `ReadClip`, which reads tracks,
 * then keys, then fits the slopes that `Sample` uses later. Clips are read in written order,
 * because a base must already be in the set. Files go through a cache for the run, so sets that
 * name the same path share the same clip objects.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/resources.h"
#include "engine/system.h"

namespace {

using Channel = ClipTrack::Channel;
using Key = ClipTrack::Key;

constexpr std::pair<std::string_view, Channel> kChannels[] = {{"position", Channel::Position},
                                                              {"offset", Channel::Offset},
                                                              {"rotation", Channel::Rotation},
                                                              {"scale", Channel::Scale},
                                                              {"visible", Channel::Visible}};

/// Clip files by path: a stage holds many people, and all of them share one reading.
struct ClipFiles {
    std::map<std::string, ClipSet> read;
};

// A lone number for a rotation is a turn about z: 30 becomes (0, 0, 30). Visibility is kept as 1
// or 0 on all three axes.
Vec3 ReadValue(const Data& data, Channel channel) {
    if (channel == Channel::Visible) return Vec3(data.Bool() ? 1.0f : 0.0f);
    if (channel == Channel::Rotation && data.IsScalar()) return {0, 0, data.Float()};
    return Read<Vec3>(data);
}

/// A map of times, a list of evenly spaced vectors, or one value that holds throughout.
std::vector<Key> ReadKeys(const Data& data, Channel channel, const AnimationClip& clip) {
    std::vector<Key> keys;
    if (data.IsMap()) {
        for (const Data::Entry& entry : data.Entries()) {
            // Times are kept as shares of the length, so a key at 0.5 s in a 2 s clip gets 0.25.
            // The length must therefore be settled before any track is read.
            const float time = entry.key.Float() / clip.seconds;
            if (time < 0 || time > 1) entry.key.Fail("this key lies outside the clip's length");
            if (!keys.empty() && time <= keys.back().time) entry.key.Fail("keys must be in order of time");
            keys.push_back({time, ReadValue(entry.value, channel)});
        }
        if (keys.empty()) data.Fail("a track needs at least one key");
    } else if (data.IsList() && data.Size() > 0 && data[0].IsList()) {
        // A looping list leaves one interval for the way back to its first item: four items fall
        // at 0, 0.25, 0.5 and 0.75. Played once, they fall at 0, 1/3, 2/3 and 1. The minimum of 1
        // keeps a single item from dividing by zero.
        const size_t intervals = std::max<size_t>(clip.loops ? data.Size() : data.Size() - 1, 1);
        for (const Data& item : data.Items()) {
            keys.push_back({static_cast<float>(keys.size()) / static_cast<float>(intervals), ReadValue(item, channel)});
        }
    } else {
        keys.push_back({0, ReadValue(data, channel)});
    }
    return keys;
}

/// Any index names a key: beyond the ends they repeat a cycle earlier or later.
Key WrappedKey(const std::vector<Key>& keys, int index) {
    const int count = static_cast<int>(keys.size());
    // Adding the count once keeps the remainder from being negative, so the index may go down to
    // minus the count. With keys at 0 and 0.5, index -1 gives the second key at -0.5, and index 2
    // the first key at 1.
    Key key = keys[(index + count) % count];
    if (index < 0) key.time -= 1;
    if (index >= count) key.time += 1;
    return key;
}

/// Slopes that are flat at every turning point, so the curve never overshoots a key and equal keys hold still.
void FitSlopes(ClipTrack& track) {
    const int count = static_cast<int>(track.keys.size());
    for (int index = 0; index < count; ++index) {
        // The end keys of a track that does not wrap keep a slope of zero, so motion eases out of
        // the first and into the last.
        if (!track.wraps && (index == 0 || index == count - 1)) continue;
        Key& key = track.keys[index];
        const Key before = WrappedKey(track.keys, index - 1);
        const Key after = WrappedKey(track.keys, index + 1);
        // A looping track may have keys at both 0 and 1. Across the seam these fall on the same
        // time, and the slope would be divided by zero, so it stays flat there.
        if (before.time >= key.time || after.time <= key.time) continue;

        const Vec3 in = (key.value - before.value) / (key.time - before.time);
        const Vec3 out = (after.value - key.value) / (after.time - key.time);
        for (int axis = 0; axis < 3; ++axis) {
            // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. When
            // the signs differ or one side is flat, the slope stays zero. Equal signs also mean
            // that the sum cannot be zero.
            if (in[axis] * out[axis] > 0) key.slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        }
    }
}

void ReadTracks(const std::string& target, const Data& data, const AnimationClip& clip, std::vector<ClipTrack>& into) {
    // Anything but a map is taken as the rotation alone, with default cycles and phase.
    const Data channels = data.IsMap() ? data : Data::Map({{"rotation", data}}, data);
    channels.AllowKeys({"position", "offset", "rotation", "scale", "visible", "cycles", "phase", "linear"});
    for (const auto& [name, channel] : kChannels) {
        if (!channels.Has(name)) continue;
        ClipTrack& track = into.emplace_back();
        track.target = target;
        track.channel = channel;
        track.keys = ReadKeys(channels[name], channel, clip);
        track.wraps = clip.loops;
        if (channels.Has("linear")) track.linear = channels["linear"].Bool();
        if (channels.Has("cycles")) track.cycles = channels["cycles"].Float();
        if (channels.Has("phase")) track.phase = channels["phase"].Float();
        // Comes last, as it needs both the keys and the wrap flag.
        FitSlopes(track);
    }
}

/// The left twin of a track on the right side of a body.
ClipTrack Mirrored(ClipTrack track, float phase) {
    // The caller must have checked that the target starts with "Right"; only that prefix changes,
    // so "RightArm" becomes "LeftArm".
    track.target.replace(0, std::string_view("Right").size(), "Left");
    // With a phase of 0.5 the left side runs half a cycle ahead of the right, as the legs do in a
    // walk.
    track.phase += phase;
    Vec3 flip(1);
    // The mirror plane is x = 0. It reverses x in positions but the turns about y and z in
    // rotations: (10, 20, 30) becomes (10, -20, -30).
    if (track.channel == Channel::Rotation) flip = {1, -1, -1};
    if (track.channel == Channel::Position || track.channel == Channel::Offset) flip = {-1, 1, 1};
    for (Key& key : track.keys) {
        key.value *= flip;
        // Slopes flip along with the values, or the curve would bend the wrong way between its
        // mirrored keys.
        key.slope *= flip;
    }
    return track;
}

// Keeps at most one track for each pair of target and channel; the later one wins.
void PutTrack(AnimationClip& clip, const ClipTrack& track) {
    std::erase_if(clip.tracks, [&](const ClipTrack& earlier) {
        return earlier.target == track.target && earlier.channel == track.channel;
    });
    clip.tracks.push_back(track);
}

void ReadCalls(const Data& data, AnimationClip& clip) {
    for (const Data& item : data.Items()) {
        item.AllowKeys({"at", "on", "call", "with"});
        if (!item.Has("at") || !item.Has("call")) item.Fail("a clip's call needs \"at\" and \"call\"");
        const float seconds = item["at"].Float();
        if (seconds < 0 || seconds > clip.seconds) item["at"].Fail("this call lies outside the clip's length");
        clip.calls.push_back({seconds, item.Has("on") ? item["on"].Text() : ".", item["call"].Text(), item["with"]});
    }
    // Stable, so that calls at the same moment keep their written order.
    std::ranges::stable_sort(clip.calls, {}, &ClipCall::seconds);
}

AnimationClip ReadClip(const Data& name, const Data& data, const ClipSet& earlier) {
    data.AllowKeys({"base", "length", "loop", "mirror", "tracks", "calls"});
    AnimationClip clip;
    clip.name = name.Text();
    clip.source = name;
    // A base passes on its length, looping and tracks, but not its calls. With several bases the
    // last one decides length and looping, while tracks add up.
    for (const Data& baseName : data["base"].IsScalar() ? std::vector{data["base"]} : data["base"].Items()) {
        const SharedClip base = earlier.Require(baseName);
        clip.seconds = base->seconds;
        clip.loops = base->loops;
        for (const ClipTrack& track : base->tracks) PutTrack(clip, track);
    }
    // Inherited keys are shares, so a new length stretches them: a key at 0.25 of a 2 s base plays
    // at 0.5 s there, and at 1 s when the length becomes 4.
    if (data.Has("length")) clip.seconds = data["length"].Float();
    // Checked before the tracks are read, since key times are divided by this length.
    if (clip.seconds < 0.01f) data["length"].Fail("a clip lasts at least 0.01 s");
    if (data.Has("loop")) clip.loops = data["loop"].Bool();

    std::vector<ClipTrack> own;
    for (const Data::Entry& entry : data["tracks"].Entries()) ReadTracks(entry.key.Text(), entry.value, clip, own);
    if (data.Has("mirror")) {
        // Only this clip's own tracks are mirrored, not those of a base. The twins go in before
        // the own tracks, so a left track that is written out replaces its twin.
        for (const ClipTrack& track : own) {
            if (track.target.starts_with("Right")) PutTrack(clip, Mirrored(track, data["mirror"].Float()));
        }
    }
    for (const ClipTrack& track : own) PutTrack(clip, track);
    ReadCalls(data["calls"], clip);
    return clip;
}

const ClipSet& ReadClipFile(const Data& path) {
    auto& files = PerRun<ClipFiles>().read;
    if (const auto found = files.find(path.Text()); found != files.end()) return found->second;

    const Data content = Resources::ReadUnfolded(path.Text(), path);
    if (!content.IsMap()) content.Fail("a clip file holds a map of clips by name");
    ClipSet clips;
    clips.Add(content);
    // Stored only after the whole file has been read, so a file that fails leaves no half-filled
    // entry. The returned reference stays valid as the map grows.
    return files.emplace(path.Text(), std::move(clips)).first->second;
}

}  // namespace

Vec3 ClipTrack::Sample(float progress) const {
    // Relies on there being at least one key. A single one holds throughout, whatever the cycles
    // and phase.
    if (keys.size() == 1) return keys.front().value;

    float time = progress * cycles + phase;
    // Times past 1 start over even in a clip that plays once: with 2 cycles, a progress of 0.75
    // gives 1.5, sampled at 0.5. Exactly 1 is left alone there, so one plain cycle ends on its
    // last key instead of jumping to the first.
    if (wraps || time > 1) time -= std::floor(time);
    // The first key later than `time`, from 0 to the key count. In a wrapping track both extremes
    // mean the stretch between the last key and the first, which `WrappedKey` resolves.
    const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (!wraps && next == 0) return keys.front().value;
    if (!wraps && next == std::ssize(keys)) return keys.back().value;

    const Key from = WrappedKey(keys, next - 1);
    const Key to = WrappedKey(keys, next);
    const float span = to.time - from.time;
    // Visibility has no halfway: it holds its key's value until the next key.
    if (channel == Channel::Visible || span <= 0) return from.value;

    const float share = (time - from.time) / span;
    if (linear) return glm::mix(from.value, to.value, share);
    const float left = 1 - share;
    // A cubic Hermite curve. With flat slopes it is a plain ease: from 0 to 10, a share of 0.25
    // gives 1.5625. Slopes are per unit of cycle time, hence the factor `span`.
    return from.value + (to.value - from.value) * (share * share * (3 - 2 * share)) +
           (from.slope * left - to.slope * share) * (span * share * left);
}

void ClipSet::Add(const Data& clips) {
    if (clips.IsList()) {
        for (const Data& item : clips.Items()) Add(item);
    } else if (clips.IsScalar()) {
        for (const SharedClip& clip : ReadClipFile(clips).All()) Put(clip);
    } else {
        for (const Data::Entry& entry : clips.Entries()) {
            // Put in one at a time, so that each entry finds those above it. An entry may even
            // take the earlier clip of its own name as base, which is replaced only afterwards.
            Put(std::make_shared<const AnimationClip>(ReadClip(entry.key, entry.value, *this)));
        }
    }
}

SharedClip ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::name);
    return found == _clips.end() ? nullptr : *found;
}

SharedClip ClipSet::Require(const Data& name) const {
    if (SharedClip clip = Find(name.Text())) return clip;
    std::vector<std::string_view> names;
    for (const SharedClip& clip : _clips) names.push_back(clip->name);
    name.FailUnknown("clip", name.Text(), names);
}

void ClipSet::Put(SharedClip clip) {
    std::erase_if(_clips, [&](const SharedClip& earlier) { return earlier->name == clip->name; });
    // A replacement moves to the end, which can change which clip is first and so where a
    // controller without a start state or rules begins.
    _clips.push_back(std::move(clip));
}

void ReadField(const Data& data, ClipSet& clips, const Names&) {
    // Emptied first, so that nothing from an earlier reading remains.
    clips = {};
    clips.Add(data);
}
