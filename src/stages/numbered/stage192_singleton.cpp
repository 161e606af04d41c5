#include "blocks/sensors/custom_collision_handle.h"
#include "stages/script.h"

namespace {

/// Blocks of ice hang over the villain. Shooting the charge shakes the scene, and 0.3 s later the ice falls. A block
/// that strikes the cracked cube on its way bursts there.
class Stage192Singleton final : public Component {
    static constexpr float kDropAfter = 0.3f;

    Ref<SwitchObject> _tnt;
    /// Each has a `CustomCollisionHandle` that hears collisions.
    List<Ref<RigidBody>> _listIce;
    Ref<SceneObject> _cube;
    FIELDS(_tnt, _listIce, _cube)

    void Enabled() override {
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage192Singleton::TNT_SwitchEvent);
        for (const Ref<RigidBody> ice : _listIce) {
            ice->Get<CustomCollisionHandle>()->onCollisionEnterEvent.Set(this, &Stage192Singleton::OnIceCollisionEnter);
        }
    }

    void TNT_SwitchEvent() {
        BlowUpHarmlessly(_tnt);
        Tween().ShakePosition(CameraObject(), 0.8f, 1, 10, 90, true);
        Start(DropIceCourotine());
    }

    Routine DropIceCourotine() {
        co_await Seconds(kDropAfter);
        for (const Ref<RigidBody> ice : _listIce) Drop(ice);
    }

    void OnIceCollisionEnter(Collision collision, Ref<SceneObject> ice) {
        if (collision.object == _cube) Fracture::Explode(ice);
    }
};

REGISTER_COMPONENT(Stage192Singleton)

}  // namespace
