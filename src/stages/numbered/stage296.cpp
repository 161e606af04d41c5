#include "blocks/ropes/cutable_rope.h"
#include "stages/script.h"

namespace {

/// A sword hangs on a rope over two villains. Cut, it keeps its point down all the way, and the second death wins.
class Stage296 final : public Component {
    static constexpr int kTargets = 2;
    static constexpr float kWinDelay = 2;

    Ref<SwitchObject> _fakeRope;
    Ref<RigidBody> _swordBody;
    Ref<Enermy> _enemy1;
    Ref<Enermy> _enemy2;
    Ref<CutableRope> _cutTableRope;
    FIELDS(_fakeRope, _swordBody, _enemy1, _enemy2, _cutTableRope)

    bool _isCutRope = false;
    int _deadCount = 0;

    void Enabled() override {
        ListenWhileEnabled(_cutTableRope->OnCutRope, &Stage296::CutTableRope_OnCutRope);
        ListenWhileEnabled(_enemy1->OnDead, &Stage296::Enemy1_Dead);
        ListenWhileEnabled(_enemy2->OnDead, &Stage296::Enemy2_Dead);
    }

    void CutTableRope_OnCutRope() {
        HintIndicator::HideAimByIndex(0);
        _isCutRope = true;
        _swordBody->SetFrozen(Freeze::Rotation);
    }

    void Enemy1_Dead() { CountDeath(); }
    void Enemy2_Dead() { CountDeath(); }

    void CountDeath() {
        if (++_deadCount == kTargets) Invoke(this, kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage296)

}  // namespace
