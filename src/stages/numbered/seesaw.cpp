#include "blocks/characters/grounding.h"
#include "stages/script.h"

namespace {

/// A seesaw that two children drop onto. With one of them on it, it levels out; with both, it swings up to thirty
/// degrees and, once there, lets go of the villain who stands on its other end.
class Seesaw final : public Component {
    static constexpr float kFieldOfView = 55;
    static constexpr float kTipped = 30;
    static constexpr float kCloseEnough = 0.1f;

    Ref<SceneObject> _targetBoy;
    Ref<SceneObject> _targetGirl;
    Ref<SceneObject> _targetObstacle;
    Ref<SceneObject> _targetBreakPlatform;
    Ref<SceneObject> _targetGirlMovePoint;
    Ref<ForceStickOnGround> _enemyControl;
    bool _processAfterObstacleDestroy = false;
    int _targetCount = 0;
    float _rotationSpeed = 10;
    FIELDS(_targetBoy, _targetGirl, _targetObstacle, _targetBreakPlatform, _targetGirlMovePoint, _enemyControl,
           _processAfterObstacleDestroy, _targetCount, _rotationSpeed)

    /// The boy and the girl, and whether each has landed.
    std::vector<std::pair<Ref<SceneObject>, bool>> _targetDropDict;

    void FirstActive() override {
        if (const Ref<Camera> camera = Camera::Main()) camera->SetFieldOfView(kFieldOfView);
        _targetDropDict = {{_targetBoy, false}, {_targetGirl, false}};
    }

    void TriggerEnter(Ref<Collider> other) override {
        for (auto& [character, landed] : _targetDropDict) {
            if (character && other->Object() == character && !landed) {
                landed = true;
                ++_targetCount;
            }
        }
    }

    void Frame() override {
        if (_targetBreakPlatform && !_targetObstacle && !_processAfterObstacleDestroy) {
            _processAfterObstacleDestroy = true;
            Start(ProcessAfterObstacleDestroy());
        }
        const Vec3 e = Object()->LocalAngles();
        const float k = std::clamp(Time::Delta() * _rotationSpeed, 0.0f, 1.0f);
        // Read in 0 to 360, a tilt below level is above 180: only that is brought round to a negative angle, so that a
        // hair past level does not spin the board a whole turn.
        const float a = e.z > 180 ? e.z - 360 : e.z;
        if (_targetCount == 1 && e.z > 0) {
            Object()->SetLocalAngles({e.x, e.y, std::lerp(a, 0.0f, k)});
        } else if (_targetCount == 2) {
            Object()->SetLocalAngles({e.x, e.y, std::lerp(a, kTipped, k)});
            if (std::abs(a - kTipped) < kCloseEnough && _enemyControl) _enemyControl->SetEnabled(false);
        }
    }

    Routine ProcessAfterObstacleDestroy() {
        const Ref<SceneObject> girl = _targetGirl;
        const Vec3 r = girl->LocalAngles();
        const Ref<Animator> animator = AnimatorOf(girl);
        Tween().LocalRotate(girl, {r.x, r.y + 90, r.z}, 0.5f);
        co_await NextFrame();
        if (animator) {
            animator->SetFloat("Speed_f", 0.5f);
            animator->SetBool("Static_b", true);
        }
        co_await Seconds(0.3f);
        TweenSequence walk = Tween()
                                 .Sequence()
                                 .Append(Tween().MoveX(girl, _targetGirlMovePoint->Position().x, 2.5f).Linear())
                                 .Interval(0.15f);
        walk.OnUpdate([this, walk] {
            if (!_targetBreakPlatform) walk.Kill();
        });
        co_await walk;
        if (animator) {
            animator->SetBool("Jump_b", false);
            animator->SetFloat("Speed_f", 0);
        }
        Tween().LocalRotate(girl, r, 0.25f);
    }
};

REGISTER_COMPONENT(Seesaw)

}  // namespace
