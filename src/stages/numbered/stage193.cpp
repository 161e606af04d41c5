#include "stages/script.h"
#include "stages/shared/elevator.h"

namespace {

/// Two men ride their lifts between two floors from the first tap. The charge drops a weight on whichever of them is
/// within reach of it: the second wins, the first loses.
class Stage193 final : public Component {
    static constexpr float kReach = 5;

    Ref<SwitchObject> _tnt;
    Ref<Enemy99> _enemy1;
    Ref<Enemy99> _enemy2;
    /// 0 falls on the first, 1 on the second.
    List<Ref<HurtObject>, 2> _fakeHurtObjects;
    int _deadCout = 0;
    FIELDS(_tnt, _enemy1, _enemy2, _fakeHurtObjects, _deadCout)

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage193::StartStage);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage193::TNTExplose);
    }

    void StartStage() {
        _enemy1->StartMove(0);
        _enemy2->StartMove(0);
    }

    void TNTExplose(bool, Ref<SceneObject> charge) {
        SpawnBlast(charge->Position() + Vec3{0, 0, -1}, charge->Parent());
        Hide(charge);
        // The loss is asked for first, so that with both in reach it is the one that counts.
        const float first = DistanceBetween(charge, _enemy1);
        // This stage has always logged these lines; they stay.
        Log::Info("Distance 1: {}", first);
        if (first < kReach) {
            Drop(_fakeHurtObjects.at(0));
            Invoke(this, 2, [] { Lose(); });
        }
        const float second = DistanceBetween(charge, _enemy2);
        Log::Info("Distance 1: {}", second);
        if (second < kReach) {
            Drop(_fakeHurtObjects.at(1));
            Invoke(this, 2, [] { Win(); });
        }
    }
};

REGISTER_COMPONENT(Stage193)

}  // namespace
