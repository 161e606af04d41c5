#include "stages/script.h"

namespace {

/// The valve lets water into the first basin, and breaking the rock lets it run on into the villain's tank, where
/// he floats up with it. Set off the charge once he is up by the ledge, and the anvil on it drops on his head.
class Stage182 final : public Component {
    static constexpr float kFirstFull = 0.05f;
    static constexpr float kFirstShallow = 0.02f;
    static constexpr float kSecondFull = 0.4f;
    static constexpr float kSecondDelay = 1;
    /// He floats with the surface this far above his feet.
    static constexpr float kFloatDepth = 1.5f;
    /// The share of the gap to the surface that he closes each frame.
    static constexpr float kFloatPull = 0.05f;

    Ref<SceneObject> _water1;
    Ref<SceneObject> _water2;
    Ref<ParticleSystem> _waterParticl1;
    Ref<ParticleSystem> _waterParticl21;
    Ref<ParticleSystem> _waterParticl22;
    Ref<SwitchObject> _pipe;
    Ref<SwitchObject> _rock;
    Ref<SceneObject> _topWater;
    Ref<SwitchObject> _tnt;
    Ref<BoxCollider> _checkBox;
    Ref<RigidBody> _hurtObject;
    Ref<SceneObject> _enemy;
    bool _isRockBroken = false;
    bool _isFollowWater = true;
    bool _hasWater = false;
    float _duration1 = 0;
    float _duration2 = 0;
    bool _isUpdate1 = false;
    bool _isUpdate2 = false;
    FIELDS(_water1, _water2, _waterParticl1, _waterParticl21, _waterParticl22, _pipe, _rock, _topWater, _tnt, _checkBox,
           _hurtObject, _enemy, _isRockBroken, _isFollowWater, _hasWater, _duration1, _duration2, _isUpdate1,
           _isUpdate2)

    void Enabled() override {
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage182::TNT_SwitchEvent);
        ListenWhileEnabled(_pipe->SwitchEvent, &Stage182::Pipe_SwitchEvent);
        ListenWhileEnabled(_rock->SwitchEvent, &Stage182::Rock_SwitchEvent);
    }

    void FirstActive() override {
        _duration1 = _waterParticl1->Duration();
        _duration2 = _waterParticl21->Duration();
    }

    void Pipe_SwitchEvent() {
        _waterParticl1->Object()->SetActive(true);
        const float d1 = _duration1;
        const float d2 = _duration2;
        _hasWater = true;
        if (_isRockBroken) {
            Tween()
                .Sequence()
                .Keyed(this)
                .Interval(kSecondDelay)
                .Call([this] {
                    _isUpdate2 = true;
                    ShowOnwardFlow();
                })
                .Append(Tween().ScaleY(_water2, kSecondFull, d2).Linear());
            _isUpdate1 = true;
            // The basin drains for as long as the onward flow has left by the time it has filled.
            Tween().ScaleY(_water1, kFirstShallow, d1).Linear().Keyed(_water1).OnComplete([this] {
                Tween().ScaleY(_water1, 0, _duration2).Linear().Keyed(_water1);
            });
        } else {
            _isUpdate1 = true;
            Tween().ScaleY(_water1, kFirstFull, d1).Linear().Keyed(_water1);
        }
    }

    void Rock_SwitchEvent() {
        _isRockBroken = true;
        Tween().Kill(_water1);
        if (!_hasWater) return;
        ShowOnwardFlow();
        const float d2 = _duration2;
        Tween().ScaleY(_water1, 0, d2).Linear().Keyed(_water1);
        After(kSecondDelay, [this, d2] {
            _isUpdate2 = true;
            Tween().ScaleY(_water2, kSecondFull, d2).Linear();
            Tween().ScaleY(_water1, 0, d2).Linear();
        });
    }

    void ShowOnwardFlow() {
        _waterParticl21->Object()->SetActive(true);
        _waterParticl22->Object()->SetActive(true);
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject>) {
        BlowUp(_tnt);
        if (!IsInside(_checkBox, _enemy, {0, kFloatDepth, 0})) return;
        _isFollowWater = false;
        _hurtObject->SetKinematic(false);
    }

    void Frame() override {
        if (_isUpdate1) _duration1 -= Time::Delta();
        if (_isUpdate2) _duration2 -= Time::Delta();
        const Vec3 at = _enemy->Position();
        const float surface = _topWater->Position().y;
        if (surface >= at.y + kFloatDepth && _isFollowWater) {
            _enemy->SetPosition({at.x, glm::mix(at.y, surface - kFloatDepth, kFloatPull), at.z});
        }
    }
};

REGISTER_COMPONENT(Stage182)

}  // namespace
