#include "blocks/actions.h"
#include "blocks/sensors/base_activable_object.h"

namespace {

/// Sinks from the first tap until it meets a character.
class SpikePlatform final : public BaseActivableObject {
    float _moveSpeed = 1;
    FIELDS(_moveSpeed)

    bool _isStop = false;

    void Frame() override {
        if (!_active || _isStop) return;
        // The step is read in the platform's own axes, so one that hangs upside down sinks too.
        const Vec3 step = -Object()->Up() * Time::Delta() * _moveSpeed;
        const ContinuousMotion pressing;
        Object()->SetPosition(Object()->Position() + Object()->Rotation() * step);
    }

    void TriggerEnter(Ref<Collider> other) override {
        if (IsCharacterBody(other)) _isStop = true;
    }
};

REGISTER_COMPONENT(SpikePlatform)

}  // namespace
