#include "stages/shared/elevator.h"

namespace {

/// A turning fan that falls when it is shot, and is harmless soon after it is stopped.
class Fan99 final : public Component {
public:
    void DropFan() { _wingBody->SetKinematic(false); }

    void StopFan() {
        if (!std::exchange(_isFanStop, true)) Start(StopFanCourotine());
    }

private:
    Ref<RigidBody> _wingBody;
    Ref<SwitchObject> _fanBody;
    Ref<TweenComponent> _anim;
    FIELDS(_wingBody, _fanBody, _anim)
    CALLS(DropFan)

    std::vector<Ref<Collider>> _listCollider;
    bool _isFanStop = false;

    void Enabled() override { ListenWhileEnabled(_fanBody->SwitchEvent, &Fan99::DropFan); }
    void FirstActive() override { _listCollider = Object()->GetAllInChildren<Collider>(); }

    Routine StopFanCourotine() {
        co_await Seconds(0.3f);
        _anim->SetEnabled(false);
        for (const Ref<Collider> collider : _listCollider) {
            if (collider) collider->SetEnabled(false);
        }
    }
};

/// Stops the fan when its wing comes down.
class FanDropCheck final : public Component {
    Ref<Fan99> _fan;
    FIELDS(_fan)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("wing")) _fan->StopFan();
    }
};

/// Two targets ride their lifts and keep to different floors, until the ropes are cut. One fan must get both.
class Stage99 final : public Component {
    Ref<Fan99> _fan;
    Ref<Enemy99> _enemy1;
    Ref<Enemy99> _enemy2;
    FIELDS(_fan, _enemy1, _enemy2)

    int _deadCout = 0;

    void Enabled() override {
        ListenWhileEnabled(Enermy::Dead, &Stage99::Enermy_Dead);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage99::StartStage);
    }

    void StartStage() {
        _enemy1->StartMove(0);
        _enemy2->StartMove(0);
    }

    void Enermy_Dead() {
        ++_deadCout;
        _fan->StopFan();
        if (_deadCout == 2) WinAfter(this, 2);
    }
};

REGISTER_COMPONENT(Fan99)
REGISTER_COMPONENT(FanDropCheck)
REGISTER_COMPONENT(Stage99)

}  // namespace
