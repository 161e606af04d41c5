#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// A post props up the spike platform over the villain. Opening the door lets a stone roll down against the post and
/// break it; then the switch can drop the platform. Two shots, so the order matters.
class Stage144Singleton final : public Singleton<Stage144Singleton> {
    static constexpr int kShots = 2;
    static constexpr float kHintSeconds = 0.5f;

    Ref<CustomCollisionHandle> _lever;
    Ref<TouchableObject> _door;
    Ref<TouchableObject> _switcher;
    Ref<SceneObject> _spikePlatform;
    FIELDS(_lever, _door, _switcher, _spikePlatform)

    void FirstActive() override {
        SetShots(kShots);
        _lever->onCollisionEnterEvent.Set(this, &Stage144Singleton::BreakLever);
        _door->onTouchEvent.Set(this, &Stage144Singleton::OpenDoor);
        _switcher->onTouchEvent.Set(this, &Stage144Singleton::Switch);
    }

    void OpenDoor() {
        ShowHintAfter(this, kHintSeconds, 2);
        _door->Object()->Get<RotationTween>()->SetEnabled(true);
    }

    void Switch() {
        HintIndicator::HideAimByIndex(2);
        _switcher->Object()->GetInChildren<RotationTween>(Search::All)->SetEnabled(true);
        DropSpikePlatform();
    }

    void DropSpikePlatform() { Drop(_spikePlatform); }

    void BreakLever(Collision collision, Ref<SceneObject>) {
        if (!collision.object || !collision.object->NameContains("Stone")) return;
        // A line that this stage has always logged; it stays.
        Log::Info("break lever");
        const Ref<SceneObject> lever = _lever->Object();
        Fracture::Burst(lever, [lever](float seconds) {
            if (seconds == 0 && lever && lever->Layer() == Layers::DESTROYABLE_OBJECT) Fracture::Explode(lever);
        });
    }
};

REGISTER_COMPONENT(Stage144Singleton)

}  // namespace
