#include "engine/audio/sound_player.h"
#include "stages/script.h"

namespace {

/// A warning lamp: once set off it sounds its alarm and then blinks red and blue for as long as it lasts.
class EmergencyLight final : public Component {
public:
    void Warn() {
        SoundPlayer::PlayOnce(warningSound, Object()->Position());
        Tween()
            .Sequence()
            .Interval(0.5f)
            .Call([this] { OnRed(); })
            .Interval(0.5f)
            .Call([this] { OffRed(); })
            .Looped(kEndless);
    }

    void OnRed() {
        redLight->SetActive(true);
        blueLight->SetActive(false);
    }
    void OffRed() {
        redLight->SetActive(false);
        blueLight->SetActive(true);
    }

private:
    Ref<SceneObject> redLight, blueLight;
    SoundName warningSound;
    FIELDS(redLight, blueLight, warningSound)

    void Enabled() override {
        redLight->SetActive(false);
        blueLight->SetActive(false);
    }
};

/// A storeroom: the cabinet door swings open and what lies inside slides out beside it; the alarm sends the villain
/// running along his fixed way across the room. What he meets on it decides the stage.
class Stage_24 final : public Component {
    Ref<SwitchObject> shelfDoor;
    Ref<SwitchObject> emergencyLight;
    Ref<SceneObject> ladder;
    Ref<Enermy> enemy;
    FIELDS(shelfDoor, emergencyLight, ladder, enemy)

    void Enabled() override {
        ListenWhileEnabled(shelfDoor->SwitchEvent, &Stage_24::TriggerShelfDoorOpen);
        ListenWhileEnabled(emergencyLight->SwitchEvent, &Stage_24::TriggerEmergencyLight);
    }

    void TriggerShelfDoorOpen() { Start(OnShelfDoorOpen()); }
    void TriggerEmergencyLight() { Start(OnEmergencyLight()); }

    Routine OnShelfDoorOpen() {
        Tween().LocalRotate(shelfDoor, {0, -60, 0}, 1.5f).Eased(Ease::OutElastic);
        co_await Seconds(0.1f);
        Tween().MoveX(ladder, 15, 1).Eased(Ease::OutSine);
    }

    Routine OnEmergencyLight() {
        emergencyLight->Get<EmergencyLight>()->Warn();
        co_await Seconds(1);
        enemy->RunStaticAnimation();
        Tween().Move(enemy, {5, 0, 7.5f}, 3).Eased(Ease::InSine).OnComplete([this] {
            enemy->Object()->SetRotation(FromEuler({0, 90, 0}));
            Tween().Move(enemy, {12, 0, 7.5f}, 1).OnComplete([this] { enemy->StopAnimation(); });
        });
    }
};

REGISTER_COMPONENT(EmergencyLight)
REGISTER_COMPONENT(Stage_24)

}  // namespace
