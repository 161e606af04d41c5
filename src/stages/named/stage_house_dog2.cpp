/*
 * Two switches drive two independent sequences that meet in one flag. The wood switch starts a
 * coroutine that moves the dog, then picks the villain's path and sends him along it. The barrels'
 * switch sets the flag and queues the blasts, with the house last. The order of the two shots
 * therefore decides the path, and the villain's distance from the house when it bursts decides
 * whether he dies there.
 */
#include "stages/script.h"

namespace {

/// A wood pile set alight sends the dog out barking, and the villain runs from it: into the wooden house if it
/// stands, and off to safety if it has gone. The barrels go off one after another, nearest first, and take the
/// house with them.
class StageHouseDog2 final : public Component {
    static constexpr float kDogAfter = 1;
    static constexpr float kDogWalk = 2.5f;
    static constexpr float kDogWalkSeconds = 0.9f;
    static constexpr float kBarkAfter = 0.4f;
    static constexpr float kRunAfter = 0.5f;
    static constexpr float kRunSpeed = 2.5f;
    static constexpr float kLoseDelay = 2;
    /// The gap between one barrel and the next grows by this much each time.
    static constexpr float kChainStep = 0.03f;
    static constexpr float kKillReach = 2.1f;
    static constexpr Vec3 kThrow{-300, 300, 0};

    Ref<SwitchObject> _wood;
    Ref<SwitchObject> _barels;
    Ref<SceneObject> _particleBurn;
    Ref<SceneObject> _woodHouse;
    Ref<Animator> _dogAnimator;
    List<Ref<SceneObject>> _listBarels;
    Ref<SceneObject> _pathToWood;
    Ref<SceneObject> _pathToSteel;
    Ref<SceneObject> _enemy;
    // Set as soon as the barrels' switch fires, before the house itself bursts, and read once by
    // ActiveDog.
    bool _isWoodHouseExplose = false;
    bool _playerShouldDead = false;
    FIELDS(_wood, _barels, _particleBurn, _woodHouse, _dogAnimator, _listBarels, _pathToWood, _pathToSteel, _enemy,
           _isWoodHouseExplose, _playerShouldDead)

    void Enabled() override {
        ListenWhileEnabled(_wood->SwitchEvent, &StageHouseDog2::WoodExplose);
        ListenWhileEnabled(_barels->SwitchEvent, &StageHouseDog2::HouseExplose);
    }

    void WoodExplose() {
        Show(_particleBurn);
        SpawnBlast(_wood->Object()->Position(), Object());
        Start(ActiveDog());
    }

    Routine ActiveDog() {
        co_await Seconds(kDogAfter);
        const Ref<SceneObject> dog = _dogAnimator->Object();
        _dogAnimator->SetBool("isWalking", true);
        Tween().MoveX(dog, dog->Position().x + kDogWalk, kDogWalkSeconds).Linear();
        co_await Seconds(kBarkAfter);

        _dogAnimator->SetBool("isBarking", true);
        _dogAnimator->SetBool("isWalking", false);
        const Ref<ObjectMovement> run = _enemy->Add<ObjectMovement>();
        // The choice falls 1.4 s after the wood is shot (kDogAfter + kBarkAfter). Barrels shot
        // before then send him to safety; shot later, they no longer change his path.
        if (_isWoodHouseExplose) {
            run->SetPathManual(_pathToSteel, kRunSpeed);
            // Attached before he sets off, so the end of the path cannot be missed. The other path
            // has no such listener: reaching the house does not by itself lose the stage.
            ListenWhileEnabled(run->MoveDone, [this] { Invoke(this, kLoseDelay, [] { Lose(); }); });
        } else {
            _playerShouldDead = true;
            run->SetPathManual(_pathToWood, kRunSpeed);
        }
        co_await Seconds(kRunAfter);

        run->MovePathManual();
        _enemy->Get<Enermy>()->RunStaticAnimation();
    }

    void HouseExplose(bool, Ref<SceneObject> obj) {
        _isWoodHouseExplose = true;
        const Vec3 from = obj->Position();
        // Distances are taken from the object that the switch event passes in. Empty entries get 0
        // and sort to the front, where they are not dereferenced.
        std::ranges::stable_sort(_listBarels, {}, [from](Ref<SceneObject> barrel) {
            return barrel ? Distance(from, barrel->Position()) : 0.0f;
        });
        TweenSequence chain = Tween().Sequence().Keyed(this);
        for (size_t k = 0; k < _listBarels.size(); ++k) {
            const Ref<SceneObject> barrel = _listBarels[k];
            // Each interval is added after the previous call, so the delays accumulate: barrels 0
            // to 3 go off at 0, 0.03, 0.09 and 0.18 s. An empty entry still takes up its turn.
            chain.Interval(static_cast<float>(k) * kChainStep).Call([this, barrel] { BlowBarrel(barrel); });
        }
        // No interval comes before this, so the house follows the last barrel at once, or bursts
        // straight away if the list is empty.
        chain.Call([this] { BlowHouse(); });
    }

    void BlowBarrel(Ref<SceneObject> barrel) {
        if (!barrel) return;
        SpawnBlast(barrel->Position(), Object());
        BurstOrExplode(barrel);
    }

    void BlowHouse() {
        BurstOrExplode(_woodHouse);
        // Measured at the moment of the burst, so a villain still on his way and more than 2.1
        // units off survives it.
        if (Distance(_enemy->Position(), _woodHouse->Position()) > kKillReach) return;
        _enemy->Get<Enermy>()->GameClear(false);
        for (const Ref<RigidBody> body : _enemy->GetAllInChildren<RigidBody>(Search::All)) {
            // Clearing the motion first makes the throw start from rest, whatever speed the body
            // had.
            body->SetVelocity({});
            body->SetSpin({});
            body->AddForce(kThrow);
        }
    }

    // A line that this stage has always logged; it stays.
    void LogDistance() { Log::Debug("Distance: {}", Distance(_enemy->Position(), _woodHouse->Position())); }
};

REGISTER_COMPONENT(StageHouseDog2)

}  // namespace
