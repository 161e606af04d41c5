/*
 * Prepares the tutorial on first activation, shows it on the start tap, and answers the barrel's
 * switch by moving the explosion to the barrel and blowing the enemy away from it.
 */
#include "stages/script.h"
#include "stages/shared/tap_tutorial.h"

namespace {

/// The second lesson: a marker points at the barrel beside the target, and a shot sets it off.
class StageExploseSimple final : public TapTutorial {
    static constexpr Vec3 kBlastOffset{0, 0.5f, -0.5f};
    static constexpr float kBlastForce = 500;
    static constexpr float kBlastRadius = 5;

    Ref<SwitchObject> _switchBarrel;
    Ref<SceneObject> _enemy;
    Ref<SceneObject> _explostion;
    FIELDS(_switchBarrel, _enemy, _explostion)

    void Enabled() override {
        ListenWhileEnabled(_switchBarrel->SwitchEvent, &StageExploseSimple::BarrelExplose);
        ListenWhileEnabled(TapToStart::TapOnObj, &StageExploseSimple::TapToStart_TTS);
    }

    void FirstActive() override { PrepareTutorial(); }

    void TapToStart_TTS() { ShowTutorial(0.15f); }

    void BarrelExplose(bool, Ref<SceneObject> barrel) {
        // Must come before BlowAway, which takes the effect's position as the centre of the force.
        // A barrel at (2, 0, 0) gives a centre of (2, 0.5, -0.5).
        _explostion->SetPosition(barrel->Position() + kBlastOffset);
        Show(_explostion);
        BlowAway(_enemy, kBlastForce, _explostion->Position(), kBlastRadius);
    }
};

REGISTER_COMPONENT(StageExploseSimple)

}  // namespace
