/*
 * Walks two characters along local x and drops whoever is between two markers once the bridge is
 * gone. A tap starts both walks, and each is keyed by its character so that it can be stopped
 * alone. The switch event sets a flag and checks both characters at once; from then on the check
 * in Frame catches whoever comes into the gap later. The stage is lost if the delayed second walk
 * runs to its end.
 */
#include "blocks/characters/grounding.h"
#include "stages/script.h"

namespace {

/// A woman and, five seconds behind her, the villain walk over a log that bridges a pit. Shot, the log goes, and
/// whoever is over the pit then, or walks over it later, drops in. If he reaches the end of his walk he is away.
class Stage200Singleton final : public Singleton<Stage200Singleton> {
    static constexpr int kPoseWalk = 1;
    static constexpr int kPoseStand = 2;
    static constexpr float kWalkTo = -10;
    static constexpr float kWalkSeconds = 10;
    static constexpr float kEnemyDelay = 5;
    static constexpr float kDropTo = -2.2f;
    static constexpr float kDropSeconds = 0.2f;

    Ref<SceneObject> _ally;
    Ref<SceneObject> _enemy;
    Ref<SceneObject> _holeStart;
    Ref<SceneObject> _holeEnd;
    Ref<SwitchObject> _tree;
    Ref<Animator> _allyAnim;
    Ref<Animator> _enemyAnim;
    FIELDS(_ally, _enemy, _holeStart, _holeEnd, _tree, _allyAnim, _enemyAnim)

    bool _isEnemyFalled = false;
    bool _isAllyFalled = false;
    bool _treeBroken = false;

    void Enabled() override {
        ListenWhileEnabled(_tree->SwitchEvent, &Stage200Singleton::Tree_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage200Singleton::StartStage);
    }

    bool IsInHole(Ref<SceneObject> object) const {
        // Tests world x alone with both ends included, so _holeStart must have the smaller x. With
        // markers at -1 and 1, a character at 1 is inside and one at 1.1 is not. Height is
        // ignored, so someone who has already dropped still counts.
        const float x = object->Position().x;
        return x >= _holeStart->Position().x && x <= _holeEnd->Position().x;
    }

    void StartStage() {
        StrikePose(_allyAnim->Object(), kPoseWalk);
        StrikePose(_enemyAnim->Object(), kPoseWalk);
        Tween().LocalMoveX(_ally, kWalkTo, kWalkSeconds).Linear().Keyed(_ally);
        // Lose comes 15 seconds after the tap, 5 of delay and 10 of walking, unless this tween is
        // killed first.
        Tween().LocalMoveX(_enemy, kWalkTo, kWalkSeconds).Linear().Keyed(_enemy).Delayed(kEnemyDelay).OnComplete([] {
            Lose();
        });
    }

    void Drop(Ref<SceneObject> character) {
        Tween().LocalMoveY(character, kDropTo, kDropSeconds).Eased(Ease::InSine).Keyed(character);
    }

    void Tree_SwitchEvent() {
        _treeBroken = true;
        if (IsInHole(_ally)) {
            StrikePose(_allyAnim->Object(), kPoseStand);
            Tween().Kill(_ally);
            StrikePose(_enemyAnim->Object(), kPoseWalk);
            Tween().Kill(_enemy);
            Drop(_ally);
        }
        if (IsInHole(_enemy)) {
            StrikePose(_enemyAnim->Object(), kPoseStand);
            Tween().Kill(_ally);
            Drop(_enemy);
        }
    }

    void Frame() override {
        if (!_treeBroken) return;
        // The exchange sets the flag while reading it, so this branch runs once although he stays
        // between the markers on later frames.
        if (IsInHole(_ally) && !std::exchange(_isAllyFalled, true)) {
            _ally->Get<ForceStickOnGround>()->SetEnabled(false);
            StrikePose(_allyAnim->Object(), kPoseStand);
            StrikePose(_enemyAnim->Object(), kPoseWalk);
            Tween().Kill(_enemy);
            // The walk has to be killed before Drop, which keys its tween by the same character; a
            // later kill would end the fall too.
            Tween().Kill(_ally);
            Drop(_ally);
        }
        if (IsInHole(_enemy) && !std::exchange(_isEnemyFalled, true)) {
            _enemy->Get<ForceStickOnGround>()->SetEnabled(false);
            StrikePose(_enemyAnim->Object(), kPoseStand);
            Tween().Kill(_enemy);
            Drop(_enemy);
        }
    }
};

REGISTER_COMPONENT(Stage200Singleton)

}  // namespace
