#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A shelf that bursts when a killing cube comes up into it.
class Shelf112 final : public Component {
public:
    /// Nothing raises it yet: the stage listens, so that a shelf that tells of its breaking stops the slide.
    Event<> OnBreak;

private:
    void FirstActive() override { Fracture::Crack(Object()); }

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("HurtCube")) BurstOrExplode(Object());
    }
};

/// A bed of spikes creeps up from the first tap, held back only by its rope; cut, it springs up at once. The shelf in
/// front of the way out slides aside when shot, and the lady runs off.
class Stage112 final : public Component {
    static constexpr float kRaisedY = 1;
    static constexpr float kCreepSeconds = 12;
    static constexpr float kSpringSeconds = 0.8f;
    static constexpr float kShelfAsideX = 1.35f;
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr int kStandingPose = 2;
    static constexpr int kRunningPose = 3;

    Ref<RopeLine> _rope;
    Ref<SwitchObject> _fakeRope;
    Material _fakeMat;
    Ref<SceneObject> _toge;
    Ref<SwitchObject> _rightShelf;
    Ref<Shelf112> _shelf;
    Ref<ObjectMovement> _ally;
    Ref<Animator> _allyAnim;
    FIELDS(_rope, _fakeRope, _fakeMat, _toge, _rightShelf, _shelf, _ally, _allyAnim)

    void Enabled() override {
        ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage112::FakeRope_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage112::StartStage);
        ListenWhileEnabled(_rightShelf->SwitchEvent, &Stage112::RightShelf_SwitchEvent);
        ListenWhileEnabled(_ally->MoveDone, &Stage112::Ally_MoveDone);
        ListenWhileEnabled(_shelf->OnBreak, &Stage112::Shelf_OnBreak);
    }

    void StartStage() { Tween().LocalMoveY(_toge, kRaisedY, kCreepSeconds).Linear().Keyed(_toge); }

    void FakeRope_SwitchEvent(bool, Ref<SceneObject> fakeRope) {
        if (const Ref<MeshRenderer> drawn = fakeRope->Get<MeshRenderer>()) drawn->SetEnabled(false);
        _rope->Get<MeshRenderer>()->SetMaterial(_fakeMat);
        Tween().Kill(_toge);
        Tween().LocalMoveY(_toge, kRaisedY, kSpringSeconds).Linear();
    }

    void RightShelf_SwitchEvent(bool, Ref<SceneObject> shelf) {
        Tween().LocalMoveX(shelf, kShelfAsideX, kSlideSeconds).Linear().Keyed(_rightShelf).OnComplete([this] {
            StrikePose(_allyAnim, kRunningPose);
            _ally->MovePathManual();
        });
    }

    void Ally_MoveDone() { StrikePose(_allyAnim, kStandingPose); }

    void Shelf_OnBreak() {
        Tween().Kill(_rightShelf);
        _rightShelf->SwitchEvent.Remove(this, &Stage112::RightShelf_SwitchEvent);
    }
};

REGISTER_COMPONENT(Shelf112)
REGISTER_COMPONENT(Stage112)

}  // namespace
