#include "blocks/movement/path.h"
#include "engine/time/time.h"
#include "interface/hints/hint_aim.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// Beside a marker that waits to be shown: shows it only while something that moves is inside a box, which is the
/// moment for a timed tap.
class HintZone final : public Component {
    Ref<SceneObject> _watched;
    /// Others that must be in the box at the same moment, for a tap that must catch them together.
    List<Ref<SceneObject>> _alsoWatched;
    /// The middle of the box, in the world.
    Vec3 _at{};
    Vec3 _size{2, 2, 2};
    /// Judges where the watched object will be in so many seconds, at its present speed.
    float _lead = 0;
    /// A world yaw that it must also have, roughly: for one leg of a walk to and fro.
    std::optional<float> _facing;
    /// The step of the hint that it still waits for, or 0.
    int _step = 0;
    FIELDS(_watched, _alsoWatched, _at, _lead, _facing, _step)
    POSITIVE_FIELDS(_size)

    /// Where each watched object stood in the last frame, the first one's first.
    std::vector<Vec3> _lastPositions;

    void Enabled() override {
        ListenWhileEnabled(HintIndicator::ShowAimManualDelegate, [this](int step) {
            if (step == _step) _step = 0;
        });
    }

    void FirstActive() override {
        _lastPositions.clear();
        for (size_t i = 0; i < WatchedCount(); ++i) _lastPositions.push_back(Watched(i)->Position());
    }

    void Frame() override {
        if (Time::Delta() <= 0) return;
        const Ref<HintAim> aim = Get<HintAim>();
        // Every one is tracked each frame, so that the speeds stay right whichever of them is out of the box.
        bool allInside = true;
        for (size_t i = 0; i < WatchedCount(); ++i) {
            const Ref<SceneObject>& watched = Watched(i);
            const bool inside = watched && watched->IsShown() && Contains(TrackAhead(watched, _lastPositions[i]));
            allInside = allInside && inside;
        }
        const bool due = allInside && FacesTheRightWay() && _step == 0;
        if (due && !aim->IsVisible()) aim->ForceShowAim();
        if (!due && aim->IsVisible()) aim->HideAim();
    }

    size_t WatchedCount() const { return 1 + _alsoWatched.size(); }
    /// The first one, then the others.
    const Ref<SceneObject>& Watched(size_t index) const { return index == 0 ? _watched : _alsoWatched[index - 1]; }

    Vec3 TrackAhead(const Ref<SceneObject>& watched, Vec3& lastPosition) const {
        if (!watched) return lastPosition;
        const Vec3 position = watched->Position();
        const Vec3 velocity = (position - lastPosition) / Time::Delta();
        lastPosition = position;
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
