/*
 * Turns hits on the first hive and the tree into timed bee flights, and counts the stings until
 * the target dies. Both handlers run a tween sequence that ends in ReleaseBee, whose argument
 * picks the lone bee or the swarm. A swarm bee follows its own sequence and on arrival starts
 * BeeTrigger, which reports through TargetHurt. The length of beesPosition ties these together: it
 * sets the number of bees and the stings needed.
 */
#include "engine/assets/template.h"
#include "stages/script.h"

namespace {

/// Two beehives near the villain: one within reach, which lets out a single bee that flies away, and one up in a
/// tree. Shaken, the tree drops its hive, and a second later a swarm comes out; each bee flies to its place about his
/// head and stings him twice. As many stings as there are places kill him.
class Stage317 final : public Component {
    static constexpr Vec3 kStingPoint{-0.25f, 1.19f, 0.11f};
    static constexpr Vec3 kSingleBeeStop{-1.5f, 2.35f, -0.52f};
    static constexpr float kFlyOffTo = 10;

    List<Ref<SwitchObject>, 2> hives;
    Ref<Enermy> target;
    Ref<SwitchObject> tree;
    Template beeTemplate;
    List<Ref<SceneObject>> beesPosition;
    FIELDS(hives, target, tree, beeTemplate, beesPosition)

    int hurtCount = 0;

    void Enabled() override {
        ListenToSwitches(this, hives, &Stage317::OnHiveHit);
        ListenWhileEnabled(tree->SwitchEvent, &Stage317::ShakeTree);
    }

    int Swarm() const { return static_cast<int>(beesPosition.size()); }

    void OnHiveHit(bool, Ref<SceneObject> hive) {
        // A hit on the second hive is ignored here, as ShakeTree is what brings that one down.
        if (!hives[0] || hive != hives[0]->Object()) return;
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(hive, 0.25f, 0.35f).Linear()).Call([this] {
            ReleaseBee(1);
        });
    }

    void ShakeTree() {
        const Ref<SceneObject> trunk = tree->Object();
        TweenSequence shake = Tween().Sequence().Keyed(this);
        for (const float degrees : {-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f}) {
            shake.Append(Tween().LocalRotate(trunk, {0, 0, degrees}, 0.05f, Turn::AboutOwnAxes));
        }
        // Six turns of 0.05 seconds come first, so the hive is let go at 0.3 and the swarm
        // released at 1.3, from wherever the hive has fallen by then.
        shake.Call([this] { hives[1]->Get<RigidBody>()->SetKinematic(false); }).Interval(1).Call([this] {
            ReleaseBee(Swarm());
        });
    }

    Ref<SceneObject> NewBee(Vec3 at) {
        const Ref<SceneObject> bee = beeTemplate.Place(Object());
        bee->SetPosition(at);
        // Stays hidden until its own sequence turns it on, so it does not show during the opening
        // wait.
        bee->SetActive(false);
        return bee;
    }

    void ReleaseBee(int number) {
        // A line that this stage has always logged; it stays.
        Log::Info("ReleaseBee{}", number);
        // One means the lone bee, so beesPosition needs at least two places for a shaken tree to
        // bring out the swarm.
        if (number == 1) {
            const Ref<SceneObject> bee = NewBee(hives[0]->Object()->Position());
            SetLocalAngleY(bee, -105);
            Tween()
                .Sequence()
                .Keyed(this)
                .Interval(0.5f)
                .Call([bee] { bee->SetActive(true); })
                .Append(Tween().LocalMove(bee, kSingleBeeStop, 0.75f))
                .Interval(1.5f)
                .Append(Tween().LocalMoveX(bee, kFlyOffTo, 5).Linear());
            return;
        }
        // The loop reads beesPosition by index, so the count has to match the list; an empty list
        // gives zero and nothing is released.
        if (number != Swarm() || number < 1) return;
        const Vec3 hive = hives[1]->Object()->Position();
        for (int i = 0; i < number; ++i) {
            const Ref<SceneObject> bee = NewBee(hive + Vec3{0, -1, 0});
            bee->SetLocalAngles({0, 90, 0});
            const Vec3 scatter{Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 2.0f), Random::Range(-2.0f, 2.0f)};
            const Ref<SceneObject> place = beesPosition[i];
            Tween()
                .Sequence()
                .Keyed(this)
                .Interval(Random::Range(0.15f, 0.5f))
                .Call([bee] { bee->SetActive(true); })
                .Append(Tween().LocalMove(bee, hive + scatter, 0.5f))
                .Interval(Random::Range(0.75f, 1.25f))
                .Append(Tween().Move(bee, place->Position(), 0.75f).Linear())
                .Join(Tween().Rotate(bee, place->Angles(), 0.75f))
                .Call([this, bee] { BeeTrigger(bee); })
                .Interval(Random::Range(1.75f, 2.25f))
                .Call([bee] { SetLocalAngleY(bee, Random::Range(-120.0f, -90.0f)); })
                .Append(Tween().LocalMoveX(bee, kFlyOffTo, Random::Range(2.75f, 4.25f)).Linear());
        }
    }

    // Stings at 0.375 and 1.125 seconds and is done after 2 x 0.75 = 1.5 seconds. The bee's main
    // sequence waits at least 1.75 seconds before it moves on, so the two do not pull at the bee
    // together.
    void BeeTrigger(Ref<SceneObject> bee) {
        const Vec3 from = bee->Position();
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(0.25f)
            .Append(Tween().LocalMove(bee, kStingPoint, 0.125f).Linear())
            .Call([this] { TargetHurt(); })
            .Append(Tween().LocalMove(bee, from, 0.125f).Linear())
            .Interval(0.25f)
            .Looped(2);
    }

    void TargetHurt() {
        // With five places ten stings arrive, and the fifth kills. Testing for equality makes the
        // death happen once, while later stings still jolt the body.
        if (++hurtCount == Swarm()) TriggerDead();
        const Ref<SceneObject> body = target->Object();
        Tween()
            .Sequence()
            .Keyed(body)
            .Append(Tween().LocalRotate(body, {0, 0, -4}, 0.025f, Turn::AboutOwnAxes))
            .Append(Tween().LocalRotate(body, {0, 0, 4}, 0.05f, Turn::AboutOwnAxes))
            .Append(Tween().LocalRotate(body, {0, 0, 0}, 0.025f, Turn::AboutOwnAxes));
    }

    void TriggerDead() {
        // A line that this stage has always logged; it stays.
        Log::Info("Trigger Dead");
        target->DeadAnimation();
        for (const Ref<RigidBody> body : BodiesOf(target)) {
            body->AddForce({Random::Range(-50.0f, 50.0f), Random::Range(-50.0f, 50.0f), Random::Range(-50.0f, 50.0f)});
        }
    }
};

REGISTER_COMPONENT(Stage317)

}  // namespace
