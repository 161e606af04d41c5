#include "stages/script.h"

namespace {

/// An elephant stands on a plank of three stacked boards. Each tap tosses it a little higher than the last, and each
/// landing after the first breaks a board; through the third it drops on whoever stands below. The crate beside it
/// frightens it to death while it is still up there.
class Stage_107 final : public Singleton<Stage_107> {
public:
    bool Drop() const { return _drop; }
    void SetDrop(bool drop) { _drop = drop; }

private:
    static constexpr float kTossGrowth = 0.25f;
    static constexpr float kHintDelay = 0.5f;

    Ref<SwitchObject> FakeElephan;
    Ref<RigidBody> Elephan;
    float Force = 0;
    float _idx = 1;
    Ref<SwitchObject> Tnt;
    bool _drop = false;
    int CurrentTossTime = 0;
    FIELDS(FakeElephan, Elephan, Force, Tnt)

    void Enabled() override {
        ListenWhileEnabled(FakeElephan->SwitchEvent, &Stage_107::Toss);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_107::Explode);
    }

    void Toss() {
        Elephan->AddForce(Vec3{0, 1, 0} * Force * _idx);
        ++CurrentTossTime;
        _idx += kTossGrowth;
        if (CurrentTossTime == 1) ShowHintSoon(2);
        if (CurrentTossTime == 2) {
            HintIndicator::HideAimByIndex(2);
            ShowHintSoon(3);
        }
    }

    void ShowHintSoon(int index) {
        Tween().DelayedCall(kHintDelay, [index] { HintIndicator::ShowAimByIndex(index); }).Keyed(this);
    }

    void Explode(bool, Ref<SceneObject> crate) {
        SpawnBlast(crate->Position() + kAboveAndInFront, Object());
        Hide(crate);
        if (!_drop) AnimatorOf(Elephan)->SetBool("isDead", true);
        Hide(FakeElephan);
    }
};

/// The plank under the elephant. The first landing is the one that it starts with.
class Stage_107_Plank final : public Component {
    List<Ref<SceneObject>> Child;
    int _idx = -2;
    FIELDS(Child)

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object->NameContains("Elephan")) return;
        if (++_idx < 0) return;
        if (_idx < static_cast<int>(Child.size())) {
            Show(Child[_idx]);
            BurstOrExplode(Child[_idx]);
        }
        if (_idx >= 2) {
            Hide(Object());
            Stage_107::Instance()->SetDrop(true);
        }
        Tween().ShakePosition(CameraObject(), 0.1f, 1.5f, 1, 90, true);
    }
};

REGISTER_COMPONENT(Stage_107)
REGISTER_COMPONENT(Stage_107_Plank)

}  // namespace
