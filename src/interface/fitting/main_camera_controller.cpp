/*
 * Moves its object towards a followed object in every late frame while `_followPlayer` is set.
 * Changes of the game state set and clear that flag, and `_velocity` carries the motion over from
 * one frame to the next.
 */
#include "core/extension_component.h"
#include "core/game_manager.h"
#include "engine/time/time.h"
#include "framework/singleton_component.h"

namespace {

/// Follows an object over the ground while a stage is being played.
class MainCameraController final : public SingletonComponent<MainCameraController> {
    Ref<SceneObject> _currentCar;
    float _smoothTime = 0.3f;
    /// Taken off the point that is followed.
    Vec3 _diffPos{};
    FIELDS(_currentCar, _smoothTime, _diffPos)

    Vec3 _velocity{};
    bool _followPlayer = false;

    void Enabled() override {
        ListenWhileEnabled(GameManager::OnGameStateChanged, &MainCameraController::OnGameStateChanged);
    }

    void OnGameStateChanged(EGameState state) {
        if (state == EGameState::WIN) {
            // A win lets the camera follow for another 0.3 seconds, while other states take effect
            // at once.
            ExtensionComponent::Invoke(this, 0.3f, [this] { _followPlayer = false; });
        } else {
            _followPlayer = state == EGameState::RACE;
        }
    }

    // One exact step of a critically damped spring.
    void LateFrame() override {
        if (!_followPlayer || !_currentCar) return;
        // The followed height is dropped: an object at (3, 5, 8) with `_diffPos` (0, -10, 6) gives
        // the target (3, 10, 2).
        const Vec3 target = _currentCar->Position() * Vec3(1, 0, 1) - _diffPos;
        // The lower bound keeps a smooth time of 0 from dividing by zero.
        const float stiffness = 2 / std::max(_smoothTime, 1e-4f);
        const float decay = std::exp(-stiffness * Time::Delta());
        const Vec3 offset = Object()->Position() - target;
        // Both results below need the old velocity, so this comes before `_velocity` changes.
        const Vec3 carried = (_velocity + offset * stiffness) * Time::Delta();
        _velocity = (_velocity - carried * stiffness) * decay;
        Object()->SetPosition(target + (offset + carried) * decay);
    }
};

REGISTER_COMPONENT(MainCameraController)

}  // namespace
