#include "stages/script.h"

namespace {

/// From the first tap the target paces in front of two buildings. Shooting the barrel at the foot of the first brings
/// that one down, and the weight on him if he is passing the middle; a barrel shot after it has left its place brings
/// the second building down instead, which loses.
class Stage171 final : public Component {
    List<Ref<SceneObject>> building1List;
    List<Ref<SceneObject>> building2List;
    Ref<SwitchObject> barrel1;
    Ref<SwitchObject> stop;
    Ref<Enermy> walkingEnemy;
    /// 0 comes down with the first building, 1 on him.
    List<Ref<HurtObject>, 2> fakeHurtObjects;
    FIELDS(building1List, building2List, barrel1, stop, walkingEnemy, fakeHurtObjects)

    void FirstActive() override { Listen(TapToStart::TapOnObj, &Stage171::StartStage); }

    void Enabled() override {
        ListenWhileEnabled(barrel1->SwitchEvent, &Stage171::OnTriggerBarrel);
        ListenWhileEnabled(stop->SwitchEvent, &Stage171::OnStopDestroyed);
    }

    void StartStage() {
        StrikePose(walkingEnemy, 2);
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveX(walkingEnemy, -3.28f, 4).Linear())
            .Call([this] { SetLocalAngleY(walkingEnemy, 90); })
            .Append(Tween().LocalMoveX(walkingEnemy, 3.28f, 4).Linear())
            .Call([this] { SetLocalAngleY(walkingEnemy, -90); })
            .Looped(-1);
    }

    // A line that this stage has always logged; it stays.
    void OnStopDestroyed() { Log::Info("OnStopDestroyed"); }

    bool BarrelInPlace() const {
        if (!barrel1) return false;
        const Vec3 place = barrel1->Object()->LocalPosition();
        return place.y < 2 && place.x < 1;
    }

    void OnTriggerBarrel(bool, Ref<SceneObject> obj) {
        if (!BarrelInPlace()) {
            SpawnBlast(obj->Position() + Vec3{0, 0, -1}, Object()->Parent());
            Hide(obj);
            ExplodeBuilding(building2List);
            Invoke(this, 2, [] { Lose(); });
            return;
        }
        const Ref<SceneObject> barrel = barrel1->Object();
        SpawnBlast(barrel->Position() + Vec3{0, 0, -1}, Object()->Parent());
        Hide(barrel);
        Start(C_OnBuilding1Exploded());
        if (std::abs(walkingEnemy->Object()->LocalPosition().x) >= 1) return;
        Drop(fakeHurtObjects.at(1));
        Tween().Kill(this);
        Invoke(this, 2, [] { Win(); });
    }

    static void ExplodeBuilding(const std::vector<Ref<SceneObject>>& pieces) {
        for (const Ref<SceneObject> piece : pieces) {
            if (piece) Fracture::Explode(piece);
        }
    }

    Routine C_OnBuilding1Exploded() {
        ExplodeBuilding(building1List);
        co_await Seconds(0.3f);
        Drop(fakeHurtObjects.at(0));
    }
};

REGISTER_COMPONENT(Stage171)

}  // namespace
