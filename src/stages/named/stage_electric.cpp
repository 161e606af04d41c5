#include "stages/script.h"

namespace {

/// A power line of hinged tiles hangs over a pool beside the target. Shot, it falls into the water and electrifies
/// it; the door, shot open, knocks him in. In the water while it is live, in either order, he dies.
class StageElectric final : public Component {
    /// Where the door knocks him: down into the pool beside him.
    static constexpr Vec3 kKnockedInto{-2.5f, -1, -0.6f};
    static constexpr Vec3 kBloodAbove{0, 1.5f, -0.5f};

    /// Its door swings by its own switch.
    Ref<SwitchObject> _doorSwitch;
    Ref<TriggerWithPlayer> _electricSwitch;
    Ref<TriggerWithPlayer> _doorTrigger;
    Ref<Enermy> _enemy;
    /// The line; its bodies named with "Cube" are its tiles.
    Ref<SceneObject> _bridge;
    Ref<SceneObject> ParticleWaterGetElectric;
    Ref<SceneObject> ParticleTargetGetElectric;
    /// How the line was laid out: so many tiles, so far apart along x.
    int _bridgeTile = 10;
    float _offset = 1;
    Ref<SceneObject> _bridgeTemplates;
    FIELDS(_doorSwitch, _electricSwitch, _doorTrigger, _enemy, _bridge, ParticleWaterGetElectric,
           ParticleTargetGetElectric, _bridgeTile, _offset, _bridgeTemplates)

    std::vector<Ref<SwitchObject>> _listPowerLineTile;
    bool _isWaterGotElectric = false;
    bool _enemyOnWater = false;

    void Enabled() override {
        ListenWhileEnabled(_electricSwitch->TriggerPlayer, &StageElectric::WaterGotElectric);
        ListenWhileEnabled(_doorTrigger->TriggerPlayer, &StageElectric::EnemyGetForceFromDoor);
    }

    void Disabled() override {
        for (const Ref<SwitchObject> tile : _listPowerLineTile) {
            if (tile) tile->SwitchEvent.Remove(this, &StageElectric::PowelineTileBreak);
        }
    }

    std::vector<Ref<RigidBody>> Tiles() const {
        std::vector<Ref<RigidBody>> tiles;
        for (const Ref<RigidBody> body : BodiesOf(_bridge)) {
            if (body->Object()->NameContains("Cube")) tiles.push_back(body);
        }
        return tiles;
    }

    static void StopStill(Ref<RigidBody> body) {
        body->SetVelocity({});
        body->SetSpin({});
    }

    void FirstActive() override {
        ParticleTargetGetElectric->SetActive(false);
        ParticleWaterGetElectric->SetActive(false);
        _listPowerLineTile.clear();
        for (const Ref<RigidBody> tile : Tiles()) {
            tile->SetKinematic(true);
            tile->SetDrag(2);
            tile->SetSpinDrag(10);
            StopStill(tile);
            if (const Ref<SwitchObject> tap = tile->Get<SwitchObject>()) {
                _listPowerLineTile.push_back(tap);
                Listen(tap->SwitchEvent, &StageElectric::PowelineTileBreak);
            }
        }
    }

    /// The whole line drops on its hinges, at every shot again.
    void PowelineTileBreak() {
        for (const Ref<RigidBody> tile : Tiles()) {
            tile->SetKinematic(false);
            StopStill(tile);
        }
    }

    void EnemyGetForceFromDoor() {
        _enemy->JumpStaticAnimation(0.6f);
        _doorTrigger->Object()->SetActive(false);
        const Ref<SceneObject> body = _enemy->Object();
        Tween().Jump(body, body->Position() + kKnockedInto, 1.2f, 1, 0.5f).Linear().OnComplete([this] {
            _enemyOnWater = true;
            _enemy->StopAnimation();
            if (_isWaterGotElectric) EnemyDead();
        });
    }

    void WaterGotElectric() {
        ParticleWaterGetElectric->SetActive(true);
        _isWaterGotElectric = true;
        if (_enemyOnWater) EnemyDead();
    }

    void EnemyDead() {
        ParticleTargetGetElectric->SetActive(true);
        const Ref<SceneObject> body = _enemy->Object();
        SplashBlood(body->Position() + kBloodAbove, Object());
        Tween().ShakePosition(body, 0.5f, 0.1f, 60, 90, true).OnComplete([this] {
            _enemy->GameClear(false);
            for (const Ref<RigidBody> limb : BodiesOf(_enemy)) StopStill(limb);
        });
    }
};

REGISTER_COMPONENT(StageElectric)

}  // namespace
