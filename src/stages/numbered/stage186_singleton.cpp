#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// Two groups of stones prop up a lever with a deadly load on it. Shooting a stone tips the lever to that side:
/// towards the girl for the first group, and towards the target for the second.
class Stage186Singleton final : public Component {
    static constexpr float kTiltDegrees = 40;
    static constexpr float kTiltSeconds = 1.5f;
    static constexpr float kLossDelay = 2;

    Ref<SceneObject> _stoneGroup1;
    /// The stones of both groups.
    List<Ref<TouchableObject>> _stoneList;
    Ref<SceneObject> _lever;
    Ref<CustomCollisionHandle> _victim;
    FIELDS(_stoneGroup1, _stoneList, _lever, _victim)

    void FirstActive() override {
        _victim->onTriggerEnterEvent.Set(this, &Stage186Singleton::OnGirlTriggerEnter);
        for (const Ref<TouchableObject> stone : _stoneList) {
            stone->onTouchEvent.Set(this, [this, stone] { OnStoneTouched(stone); });
        }
    }

    void OnStoneTouched(Ref<SceneObject> stone) {
        const bool inFirstGroup = stone->IsWithin(_stoneGroup1);
        if (!inFirstGroup) HintIndicator::HideAimByIndex(1);
        RotateLever(inFirstGroup ? -1 : 1);
        Fracture::Explode(stone);
    }

    void RotateLever(float direction) {
        Tween().Rotate(_lever, {0, 0, kTiltDegrees * direction}, kTiltSeconds).Eased(Ease::InExpo);
    }

    void OnGirlTriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (!IsHurtObject(other)) return;
        const auto loseUnlessOver = [] {
            if (IsPlaying()) Lose();
        };
        Tween().DelayedCall(kLossDelay, loseUnlessOver).Unscaled().Keyed(this);
    }
};

REGISTER_COMPONENT(Stage186Singleton)

}  // namespace
