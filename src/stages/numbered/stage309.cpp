#include "stages/script.h"

namespace {

/// Three cars stand still above the villain and a girl. Each of six levers bursts the pair of parts under one end of
/// one car; every lever also lets all three cars go and doubles how fast they already move. A car on the villain wins
/// unless the girl is dead by then; a car on her loses.
class Stage309 final : public Component {
    static constexpr float kEndDelay = 2;
    static constexpr float kSpeedUp = 2;

    /// In order: car 1 front and rear, car 2 front and rear, car 3 front and rear.
    List<Ref<SwitchObject>> levels;
    Ref<SceneObject> front11, front12, rear11, rear12;
    Ref<SceneObject> front21, front22, rear21, rear22;
    Ref<SceneObject> front31, front32, rear31, rear32;
    List<Ref<RigidBody>> cars;
    Ref<Enermy> girl;
    Ref<Enermy> target;
    FIELDS(levels, front11, front12, rear11, rear12, front21, front22, rear21, rear22, front31, front32, rear31, rear32,
           cars, girl, target)

    bool isGirlDead = false;

    void Enabled() override {
        // Not until disabled: each lever's own first event ends its subscription.
        for (const Ref<SwitchObject> lever : levels) {
            if (lever) lever->SwitchEvent.Add(this, &Stage309::OnSwitchTurn);
        }
        for (const Ref<RigidBody> car : cars) car->SetKinematic(true);
        ListenWhileEnabled(girl->OnDead, &Stage309::OnGirlDead);
        ListenWhileEnabled(target->OnDead, &Stage309::OnTargetDead);
    }

    void Disabled() override {
        for (const Ref<SwitchObject> lever : levels) {
            if (lever) lever->SwitchEvent.Remove(this, &Stage309::OnSwitchTurn);
        }
    }

    void OnSwitchTurn(bool, Ref<SceneObject> obj) {
        for (const Ref<RigidBody> car : cars) car->SetKinematic(false);
        const std::array<std::array<Ref<SceneObject>, 2>, 6> pairs{{{front11, front12},
                                                                    {rear11, rear12},
                                                                    {front21, front22},
                                                                    {rear21, rear22},
                                                                    {front31, front32},
                                                                    {rear31, rear32}}};
        for (size_t index = 0; index < levels.size() && index < pairs.size(); ++index) {
            const Ref<SwitchObject> lever = levels[index];
            if (!lever || lever->Object() != obj) continue;
            lever->SwitchEvent.Remove(this, &Stage309::OnSwitchTurn);
            for (const Ref<SceneObject> part : pairs[index]) BurstOrExplode(part);
        }
        for (const Ref<RigidBody> car : cars) {
            car->SetVelocity(car->Velocity() * kSpeedUp);
            car->SetSpin(car->Spin() * kSpeedUp);
        }
    }

    void OnGirlDead() {
        isGirlDead = true;
        Invoke(this, kEndDelay, [] { Lose(); });
    }

    void OnTargetDead() {
        Invoke(this, kEndDelay, [this] {
            if (!isGirlDead) Win();
        });
    }
};

REGISTER_COMPONENT(Stage309)

}  // namespace
