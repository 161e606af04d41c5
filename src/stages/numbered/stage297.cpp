#include "stages/script.h"

namespace {

/// A woman hangs on a rope in a room with a gas valve and a can of fuel. Gas first, then the fuel, and five blasts go
/// off round the villain. They catch her too unless she has been let down into the cellar and its steel lid is shut.
class Stage297 final : public Component {
    static constexpr float kTightRope = 0.95f;
    static constexpr float kPinSeconds = 0.3f;
    /// She is out of the blast at this local height or lower, and the lid is shut at this one or lower.
    static constexpr float kAllyOutOfReach = -2.7f;
    static constexpr float kCubeShut = 3;
    static constexpr float kCaughtBlast = 3;
    static constexpr float kSafeBlast = 5;

    Ref<SwitchObject> _fakeRope;
    Ref<RopeLine> _rope;
    Ref<ParticleSystem> _smoke;
    Ref<SwitchObject> _gas;
    Ref<SwitchObject> _fuel;
    Ref<Enermy> _ally;
    Ref<Enermy> _enemy;
    Ref<SceneObject> _cube;
    Ref<SceneObject> _fakeAlly;
    Ref<SwitchObject> _breakCube;
    Ref<SceneObject> _fakeCube;
    Ref<RopeAttachment> _botAttach;
    FIELDS(_fakeRope, _rope, _smoke, _gas, _fuel, _ally, _enemy, _cube, _fakeAlly, _breakCube, _fakeCube, _botAttach)

    bool _isHasGas = false;

    void FirstActive() override { _rope->SetLengthScale(kTightRope); }

    void Enabled() override {
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage297::FakeRope_SwitchEvent);
        ListenWhileEnabled(_fuel->SwitchEvent, &Stage297::Fuel_SwitchEvent);
        ListenWhileEnabled(_gas->SwitchEvent, &Stage297::Gas_SwitchEvent);
        ListenWhileEnabled(_ally->OnDead, &Stage297::Ally_Dead);
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage297::BreakCube_SwitchEvent);
    }

    void FakeRope_SwitchEvent() { Start(RemoveRopePin()); }

    Routine RemoveRopePin() {
        co_await Seconds(kPinSeconds);
        _botAttach->SetEnabled(false);
    }

    void Gas_SwitchEvent() {
        _isHasGas = true;
        _smoke->Play();
    }

    void BreakCube_SwitchEvent() { _fakeCube->SetActive(false); }

    void Ally_Dead() { _fakeAlly->SetActive(false); }

    void Fuel_SwitchEvent(bool, Ref<SceneObject> fuel) {
        if (!_isHasGas) return;
        _smoke->Stop();
        const Vec3 enemyAt = _enemy->Object()->Position();
        Blast(fuel->Position());
        Blast(enemyAt + Vec3{2, 0, 0});
        Blast(enemyAt + Vec3{4, 5, 0});
        Blast(enemyAt + Vec3{-4, 5, 0});
        // Her end is settled first, so that in a blast that takes both her loss is the one that counts.
        const bool outOfReach =
            _ally->Object()->LocalPosition().y <= kAllyOutOfReach && _cube->LocalPosition().y <= kCubeShut;
        if (!outOfReach) _ally->GameOver(true);
        Blast(_ally->Object()->Position() + Vec3{0, outOfReach ? kSafeBlast : kCaughtBlast, 0});
        _enemy->GameClear(true);
        PlayBlastSound();
    }

    /// For show: the script itself decides who dies.
    void Blast(Vec3 at) { SpawnBlast(at, Object()->Parent()); }
};

REGISTER_COMPONENT(Stage297)

}  // namespace
