#include "stages/script.h"

namespace {

/// A charge hangs on two ropes beside a spring. The first rope's dummy frees the charge from both ropes' pull; a blast
/// with the spring inside the zone that follows the charge throws the spring aside. The deaths end the stage.
class Stage285 final : public Component {
    Ref<SceneObject> _spring;
    Ref<SwitchObject> _tnt;
    /// Not touched here: the ropes' own components tear them.
    Ref<RopeLine> _rope1, _rope2;
    Ref<SwitchObject> _fakeRope1, _fakeRope2;
    /// The blast zone.
    Ref<BoxCollider> _checkBox;
    Ref<Enermy> _enemy, _ally;
    Ref<RopeLink> _tntBody;
    bool _isCutRope1 = false;
    bool _isCutRope2 = false;
    bool _isShowHint2 = false;
    FIELDS(_spring, _tnt, _rope1, _rope2, _fakeRope1, _fakeRope2, _checkBox, _enemy, _ally, _tntBody, _isCutRope1,
           _isCutRope2, _isShowHint2)

    void Enabled() override {
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage285::TNT_SwitchEvent);
        ListenWhileEnabled(_fakeRope1->SwitchEvent, &Stage285::FakeRope1_SwitchEvent);
        ListenWhileEnabled(_fakeRope2->SwitchEvent, &Stage285::FakeRope2_SwitchEvent);
    }

    void Frame() override {
        // A hidden charge still counts: the zone stays where it went off.
        if (_tnt) _checkBox->Object()->SetPosition(_tnt->Object()->Position());
        if (SpringInZone()) {
            _isShowHint2 = true;
            HintIndicator::ShowAimByIndex(2);
        }
    }

    bool SpringInZone() const { return IsInside(_checkBox, _spring); }

    void FakeRope1_SwitchEvent(bool, Ref<SceneObject> fakeRope) { CutRope(_rope1, fakeRope, false); }
    void FakeRope2_SwitchEvent(bool, Ref<SceneObject> fakeRope) { CutRope(_rope2, fakeRope, true); }

    void CutRope(Ref<RopeLine>, Ref<SceneObject> fakeRope, bool isCheckDistance) {
        if (isCheckDistance) {
            if (_isCutRope2) return;
            _isCutRope2 = true;
        } else {
            if (_isCutRope1) return;
            _isCutRope1 = true;
            _tntBody->SetIgnoresRopes(true);
        }
        SetCollidersEnabled(fakeRope, false);
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> tnt) {
        // The blast is only for show: what the spring does is the danger.
        SpawnHarmlessBlast(tnt->Position(), Object()->Parent());
        Hide(tnt);
        if (!SpringInZone()) return;
        Tween().LocalMoveX(_spring, 4.25f, 0.3f).Eased(Ease::InSine).OnComplete([this] {
            if (_isShowHint2) HintIndicator::ShowAimByIndex(3);
        });
    }
};

REGISTER_COMPONENT(Stage285)

}  // namespace
