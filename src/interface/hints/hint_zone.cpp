#include "blocks/movement/path.h"
#include "engine/time/time.h"
#include "interface/hints/hint_aim.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// Beside a marker that waits to be shown: shows it only while something that moves is inside a box, which is the
/// moment for a timed tap.
class HintZone final : public Component {
    Ref<SceneObject> _watched;
    /// The middle of the box, in the world.
    Vec3 _at{};
    Vec3 _size{2, 2, 2};
    /// Judges where the watched object will be in so many seconds, at its present speed.
    float _lead = 0;
    /// A world yaw that it must also have, roughly: for one leg of a walk to and fro.
    std::optional<float> _facing;
    /// The step of the hint that it still waits for, or 0.
    int _step = 0;
    FIELDS(_watched, _at, _size, _lead, _facing, _step)

    Vec3 _lastPosition{};

    void Enabled() override {
        ListenWhileEnabled(HintIndicator::ShowAimManualDelegate, [this](int step) {
            if (step == _step) _step = 0;
        });
    }

    void FirstActive() override { _lastPosition = _watched->Position(); }

    void Frame() override {
        if (Time::Delta() <= 0) return;
        const Ref<HintAim> aim = Get<HintAim>();
        const bool due = _watched && _watched->IsShown() && Contains(TrackAhead()) && FacesTheRightWay() && _step == 0;
        if (due && !aim->IsVisible()) aim->ForceShowAim();
        if (!due && aim->IsVisible()) aim->HideAim();
    }

    Vec3 TrackAhead() {
        const Vec3 position = _watched->Position();
        const Vec3 velocity = (position - _lastPosition) / Time::Delta();
        _lastPosition = position;
        return position + velocity * _lead;
    }

    bool FacesTheRightWay() const {
        constexpr float kLeeway = 50;
        return !_facing || std::abs(WrapAngle(YawAlong(_watched->Forward()) - *_facing)) < kLeeway;
    }

    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - _at), _size / 2.0f)); }
};

REGISTER_COMPONENT(HintZone)

}  // namespace
