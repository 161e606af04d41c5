/*
 * Finds the objects that a clip's paths mean and binds the clip's calls to one animated object.
 * `CheckClipCalls` binds each call and throws the result away, so that a fault surfaces early;
 * `MakeClipCall` binds afresh when the call is due and gives up quietly if that fails.
 */
#include "engine/animation/clip_targets.h"

#include <fmt/core.h>

#include "engine/scene/bound_calls.h"

namespace {

class NamesAround final : public Names {
public:
    explicit NamesAround(Ref<SceneObject> animated) : _animated(animated) {}

    Ref<SceneObject> Find(const Data& name) const override {
        const Ref<SceneObject> found = FindClipTarget(_animated, name.Text());
        if (!found) name.Fail(fmt::format("a clip's call finds no \"{}\" in {}", name.Text(), _animated->Path()));
        return found;
    }

private:
    Ref<SceneObject> _animated;
};

/// A clip is shared by many objects, so its calls are bound for each anew.
BoundCalls Bind(Ref<SceneObject> animated, const ClipCall& call, const Data& place) {
    BoundCalls bound;
    // Written out as the map that a field of calls would hold, so the usual field reader does the
    // lookup and the checks.
    const Data description = Data::Map(
        {{"on", Data::Scalar(call.target, place)}, {"call", Data::Scalar(call.method, place)}, {"with", call.argument}},
        place);
    ReadField(description, bound, NamesAround(animated));
    return bound;
}

}  // namespace

Ref<SceneObject> FindClipTarget(Ref<SceneObject> animated, std::string_view path) {
    Ref<SceneObject> object = animated;
    // "Arm/../Leg" goes to the descendant Arm, up to its parent and on to a Leg below that. An
    // empty path gives the animated object itself.
    for (size_t start = 0; object && start < path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, end - start);
        if (step != ".") object = step == ".." ? object->Parent() : object->FindDescendant(step);
        start = end + 1;
    }
    return object;
}

void CheckClipCalls(Ref<SceneObject> animated, const ClipSet& clips) {
    for (const SharedClip& clip : clips.All()) {
        for (const ClipCall& call : clip->calls) Bind(animated, call, clip->source);
    }
}

void MakeClipCall(Ref<SceneObject> animated, const ClipCall& call) {
    BoundCalls bound;
    try {
        bound = Bind(animated, call, {});
    } catch (const DataError&) {
        return;
    }
    // Outside the `try`, so that a `DataError` from the called method is not swallowed.
    bound.Invoke();
}
