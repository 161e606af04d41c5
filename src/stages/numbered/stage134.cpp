/*
 * The ball's switch builds one tween sequence, keyed to this component, that flies the ball,
 * topples the people in list order, and ends by ordering the train and perhaps the climb. The
 * charge's switch instead turns everyone in the list loose to physics and orders the train sooner.
 * The ladder's switch can cut into the first chain, and three flags tell it how far the last
 * person has got.
 */
#include "stages/script.h"

namespace {

/// A queue waits on a platform beside the railway, the villain at its end. The ball knocks the queue over one after
/// another and throws him down onto the track, where the train comes 4 s later, unless the ladder lets him climb
/// away first. Breaking the ladder keeps him on the track. The charge blows the whole queue apart.
class Stage134 final : public Component {
    static constexpr int kClimbPose = 1;
    static constexpr int kStandPose = 2;
    static constexpr int kStumblePose = 8;
    static constexpr int kStumbleSpeed = 4;
    static constexpr float kTrainEnd = 75;
    static constexpr float kTrainSeconds = 3;
    static constexpr float kTrainAfterFall = 4;
    static constexpr float kTrainAfterBlast = 1;
    static constexpr float kClimbDelay = 0.5f;

    Ref<SwitchObject> _tnt;
    Ref<SceneObject> _train;
    Ref<SwitchObject> _ball;
    Ref<SwitchObject> _ladder;
    Ref<SceneObject> _fakeLadder;
    List<Ref<Animator>, 2> _listHumanAnim;
    List<Ref<SceneObject>> _listHumanDest;
    Ref<ObjectMovement> _enemyMovement;
    Ref<SceneObject> _enemyFallDest;
    Ref<TriggerWithPlayer> _ladderTrigger;
    FIELDS(_tnt, _train, _ball, _ladder, _fakeLadder, _listHumanAnim, _listHumanDest, _enemyMovement, _enemyFallDest,
           _ladderTrigger)

    bool _isLadderBroken = false;
    // Set on landing and again on leaving the ladder trigger. Ladder_SwitchEvent picks its case by
    // this flag first and by the next one second.
    bool _isEnemyOnRay = false;
    bool _isEnemyOnLadder = false;

    void Enabled() override {
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage134::TNT_SwitchEvent);
        ListenWhileEnabled(_ball->SwitchEvent, &Stage134::Ball_SwitchEvent);
        ListenWhileEnabled(_ladder->SwitchEvent, &Stage134::Ladder_SwitchEvent);
        ListenWhileEnabled(_ladderTrigger->TriggerPlayer, &Stage134::LadderTrigger_TriggerPlayer);
        ListenWhileEnabled(_enemyMovement->MoveDone, &Stage134::EnemyMovement_MoveDone);
    }

    // The last list entry is the man who falls. Poses go to him while _enemyMovement does the
    // climbing, so the scene must point both at the same man, and the list must not be empty.
    Ref<Animator> Target() const { return _listHumanAnim.back(); }

    void SendTrain(float after) {
        // The tween is made when the delay runs out. After a fall the train sets off at 4 s and
        // reaches x = 75 at 7 s; after the blast it sets off at 1 s and arrives at 4 s.
        Invoke(this, after, [this] { Tween().MoveX(_train, kTrainEnd, kTrainSeconds).Linear(); });
    }

    void LadderTrigger_TriggerPlayer(bool isEnter, Ref<SceneObject>) {
        _isEnemyOnLadder = isEnter;
        _isEnemyOnRay = !isEnter;
    }

    void Ball_SwitchEvent() {
        const Ref<SceneObject> ball = _ball->Object();
        // Entry 0 is left out of the toppling: the ball aims at entry 1 and the loop below starts
        // there, so the list needs at least two entries.
        const Vec3 aim = _listHumanAnim[1]->Object()->Position();
        ball->SetParent(Object());
        TweenSequence throwing = Tween()
                                     .Sequence()
                                     .Keyed(this)
                                     .Append(Tween().Jump(ball, aim + Vec3{0, 1, 0.5f}, 2, 1, 0.5f).Linear())
                                     .Call([ball] { ball->Get<RigidBody>()->SetKinematic(false); });
        // With four entries the ball lands at 0.5 s, entries 1 and 2 take 0.1 s each, entry 3
        // lands at 1.0 s, and the climb starts at 1.5 s.
        for (size_t i = 1; i < _listHumanAnim.size(); ++i) {
            const Ref<Animator> person = _listHumanAnim[i];
            const Ref<SceneObject> body = person->Object();
            throwing = throwing.Call([person] {
                StrikePose(person->Object(), kStumblePose);
                person->SetInteger("AnimSpeed", kStumbleSpeed);
            });
            if (i + 1 < _listHumanAnim.size()) {
                // The end point is computed while the sequence is being built, so it counts from
                // where the person stands at the shot.
                throwing = throwing.Append(Tween().MoveZ(body, body->Position().z - 1, 0.1f).Linear()).Call([person] {
                    StrikePose(person->Object(), kStandPose);
                });
                continue;
            }
            throwing = throwing.Append(Tween().Jump(body, _enemyFallDest->Position(), 0.5f, 1, 0.3f).Linear())
                           .Call([this, person] {
                               _isEnemyOnRay = true;
                               SendTrain(kTrainAfterFall);
                               StrikePose(person->Object(), kStandPose);
                           });
            if (!_isLadderBroken) throwing = throwing.Interval(kClimbDelay).Call([this] { Climb(); });
        }
    }

    /// The ladder may have been broken while the ball flew or the queue toppled: then there is nothing to climb.
    void Climb() {
        if (_isLadderBroken) return;
        StrikePose(Target()->Object(), kClimbPose);
        _enemyMovement->MovePathManual();
    }

    void Ladder_SwitchEvent() {
        _isLadderBroken = true;
        _fakeLadder->SetActive(false);
        // Before he has landed or met the ladder trigger neither flag is set. Then only
        // _isLadderBroken is recorded and the sequence runs on, so he still falls and the train is
        // still ordered.
        if (_isEnemyOnRay) {
            StrikePose(Target()->Object(), kStandPose);
            _enemyMovement->StopMove();
            // Drops a climb that is still waiting in the sequence, as when the ladder breaks 0.2 s
            // after he lands, 0.3 s before he would start up.
            Tween().Kill(this);
        } else if (_isEnemyOnLadder) {
            StrikePose(Target()->Object(), kStandPose);
            _enemyMovement->StopMove();
            Tween().MoveY(_enemyMovement->Object(), _enemyFallDest->Position().y, 0.2f).Eased(Ease::InSine);
        }
    }

    void EnemyMovement_MoveDone() { StrikePose(Target()->Object(), kStandPose); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        const Ref<SceneObject> blast = SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        _tnt->Object()->SetActive(false);
        blast->SetPosition(charge->Position());
        // A later shot at the ball would otherwise start the toppling sequence on people already
        // thrown about.
        _ball->SwitchEvent.Remove(this, &Stage134::Ball_SwitchEvent);
        const Ref<SceneObject> ball = _ball->Object();
        ball->SetParent(Object());
        const Ref<RigidBody> ballBody = ball->Get<RigidBody>();
        ballBody->SetKinematic(false);
        ballBody->AddForce({50, 100, -500});
        const int count = static_cast<int>(_listHumanAnim.size());
        for (int i = 0; i < count; ++i) {
            const Ref<SceneObject> person = _listHumanAnim[i]->Object();
            const std::vector<Ref<RigidBody>> bodies = BodiesOf(person);
            // An animator left running would keep writing its pose over the bones that physics now
            // moves.
            _listHumanAnim[i]->SetEnabled(false);
            const bool last = i == count - 1;
            // The last entry is tested first, so in a queue of four, index 3 gets 1000 and not
            // -1000. The share falls along the queue: of five, the first gets z -10000 and the
            // last -2000.
            const float x = last ? 1000.0f : (i == 2 || i == 3) ? -1000.0f : 0.0f;
            const float share = static_cast<float>(count - i);
            for (const Ref<RigidBody> body : bodies) {
                body->SetKinematic(false);
                if (body->Object()->NameContains("Hips_jnt")) body->AddForce({x, share * 100, share * -2000});
            }
        }
        SendTrain(kTrainAfterBlast);
    }
};

REGISTER_COMPONENT(Stage134)

}  // namespace
