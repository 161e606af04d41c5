#include "blocks/characters/dog_text.h"
#include "stages/script.h"
#include "stages/shared/barking_dog.h"

namespace {

/// A door that swings ajar now and then, until it is opened: then whoever waits behind it walks out, and the chain saw
/// over the step drops after him.
class OpenCloseDoor final : public Component {
public:
    /// Opens it. Only the stage's own call swings it; its own switch lets the person and the saw go with it shut.
    void ActiveDoor(bool isMain) {
        Tween().Kill(Object());
        _wiggle.Stop();
        if (_collider) _collider->SetEnabled(false);
        if (isMain) Tween().Rotate(Object(), kOpen, kOpenSeconds).Linear().Keyed(this);
        if (_human) _human->MovePathManual();
        if (_chainSaw) Start(DropChainSaw());
    }

private:
    static constexpr Vec3 kOpen{0, -120, 0};
    static constexpr Vec3 kAjar{0, -30, 0};
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kAjarSeconds = 0.3f;
    static constexpr float kSawDelay = 0.8f;
    /// One draw in this many, and more, sets it wiggling.
    static constexpr int kWiggleFrom = 80;

    Ref<RigidBody> _chainSaw;
    Ref<ObjectMovement> _human;
    FIELDS(_chainSaw, _human)

    Ref<SwitchObject> _switchObject;
    Ref<Collider> _collider;
    RoutineHandle _wiggle;

    void FirstActive() override {
        _collider = Get<Collider>();
        _switchObject = Get<SwitchObject>();
        if (_switchObject) Listen(_switchObject->SwitchEvent, &OpenCloseDoor::SwitchObject_SwitchEvent);
        _wiggle = Repeat(Random::Range(0.0f, 5.0f), Random::Range(2.0f, 6.0f), [this] { PlayDoorAnim(); });
    }

    void SwitchObject_SwitchEvent() { ActiveDoor(false); }

    void PlayDoorAnim() {
        if (Random::Range(1, 101) < kWiggleFrom) return;
        Tween().Kill(Object());
        Tween()
            .Sequence()
            .Keyed(Object())
            .Append(Tween().LocalRotate(Object(), kAjar, kAjarSeconds).Linear())
            .Append(Tween().LocalRotate(Object(), {}, kAjarSeconds).Linear());
    }

    Routine DropChainSaw() {
        co_await Seconds(kSawDelay);
        _chainSaw->SetKinematic(false);
    }
};

/// Two shots at the kennel: the dog comes out, then runs to the house and barks. At its second bark the man inside
/// opens the door to see, and walks out under the chain saw.
class Stage49 final : public Component {
    static constexpr float kOutX = -5.2f;
    static constexpr float kOutSeconds = 0.3f;
    static constexpr float kBarkX = 0;
    static constexpr float kRunSeconds = 1;
    static constexpr float kDoorDelay = 0.5f;
    static constexpr int kDogHint = 2;

    Ref<SceneObject> _dog;
    Ref<SwitchObject> _dogHouse;
    Ref<SwitchObject> _tree;
    Ref<OpenCloseDoor> _door;
    Ref<SceneObject> _textPos;
    Ref<SceneObject> _barkingEff;
    FIELDS(_dog, _dogHouse, _tree, _door, _textPos, _barkingEff)

    int _shootCount = 0;

    void Enabled() override {
        ListenWhileEnabled(_dogHouse->SwitchEvent, &Stage49::DogHouse_SwitchEvent);
        ListenWhileEnabled(_tree->SwitchEvent, &Stage49::Tree_SwitchEvent);
        ListenWhileEnabled(DogText::OnClear, &Stage49::DogText_OnClear);
    }

    void Tree_SwitchEvent() { Tween().ShakeRotation(_tree, 0.5f, {10, 0, 10}, 8); }

    void DogHouse_SwitchEvent() {
        switch (_shootCount++) {
            case 0:
                Tween().MoveX(_dog, kOutX, kOutSeconds);
                HintIndicator::ShowAimByIndex(kDogHint);
                break;
            case 1:
                SendDogToBark(_dog, kBarkX, _barkingEff, _textPos, kRunSeconds);
                HintIndicator::HideAimByIndex(kDogHint);
                break;
            default: break;
        }
    }

    void DogText_OnClear() { Start(ClearCourotine()); }

    Routine ClearCourotine() {
        co_await Seconds(kDoorDelay);
        _door->ActiveDoor(true);
    }
};

REGISTER_COMPONENT(OpenCloseDoor)
REGISTER_COMPONENT(Stage49)

}  // namespace
