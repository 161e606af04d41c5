#include "engine/time/time.h"
#include "interface/hints/hint_aim.h"

namespace {

/// Shows a marker only while something that moves is inside a box round this object: the moment for a timed tap.
class HintZone final : public Component {
    /// It must wait to be shown.
    Ref<HintAim> _aim;
    Ref<SceneObject> _watched;
    /// Along the world's axes.
    Vec3 _size{2, 2, 2};
    /// Judges where the watched object will be in so many seconds, at its present speed.
    float _lead = 0;
    FIELDS(_aim, _watched, _size, _lead)

    Vec3 _lastPosition{};

    void FirstActive() override { _lastPosition = _watched->Position(); }

    void Frame() override {
        if (Time::Delta() <= 0) return;
        const bool due = _watched && _watched->IsShown() && Contains(TrackAhead());
        if (due && !_aim->IsVisible()) _aim->ForceShowAim();
        if (!due && _aim->IsVisible()) _aim->HideAim();
    }

    Vec3 TrackAhead() {
        const Vec3 position = _watched->Position();
        const Vec3 velocity = (position - _lastPosition) / Time::Delta();
        _lastPosition = position;
        return position + velocity * _lead;
    }

    bool Contains(Vec3 point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - Object()->Position()), _size / 2.0f));
    }
};

REGISTER_COMPONENT(HintZone)

}  // namespace
