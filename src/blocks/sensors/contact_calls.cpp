#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/bound_calls.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// Makes calls when certain objects touch this one.
class ContactCalls final : public Component {
    /// None for anything at all. Only their own colliders count, and not their children's.
    List<Ref<SceneObject>> _with;
    BoundCalls _whenEnters;
    BoundCalls _whenLeaves;
    BoundCalls _whenHit;
    /// The step that the hint moves on to at an entry or a hit.
    std::optional<int> _hintStep;
    /// Otherwise each of these happens only once.
    bool _repeats = false;
    FIELDS(_with, _whenEnters, _whenLeaves, _whenHit, _hintStep, _repeats)

    void TriggerEnter(Ref<Collider> other) override { Meet(other, _whenEnters); }
    void CollisionEnter(const Collision& hit) override { Meet(hit.object, _whenHit); }

    void TriggerExit(Ref<Collider> other) override {
        if (Counts(other)) Spend(_whenLeaves).Invoke();
    }

    void Meet(Ref<SceneObject> other, BoundCalls& calls) {
        if (!Counts(other)) return;
        Spend(calls).Invoke();
        if (const std::optional<int> step = Spend(_hintStep)) HintIndicator::ShowAimByIndex(*step);
    }

    bool Counts(Ref<SceneObject> other) const {
        return _with.empty() || std::ranges::find(_with, other) != _with.end();
    }

    template <class T>
    T Spend(T& reaction) const {
        return _repeats ? reaction : std::exchange(reaction, {});
    }
};

REGISTER_COMPONENT(ContactCalls)

}  // namespace
