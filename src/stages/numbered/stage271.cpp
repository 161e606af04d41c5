/*
 * Polls the magnet and the villain every frame, while the events only set flags and start the
 * magnet's travel. Being caught means being the magnet's child, which is how he travels with it;
 * letting go returns him to the stage's object. The tweens that pull and drop him carry no key, so
 * they are stopped through his transform. His death ends the polling.
 */
#include "stages/script.h"
#include "stages/shared/radio_remote.h"

namespace {

/// A magnet travels to and fro over the yard from the first tap. Switched on by the remote, it snatches the villain
/// as it passes over him; switched off, it lets him go: into the shredder if he is over it, onto the deck if not.
class Stage271 final : public Component {
    static constexpr float kReach = 1;
    static constexpr Vec3 kHangBelow{0, -5, 0};
    static constexpr float kPullSeconds = 0.3f;
    static constexpr float kIntoTheZone = -0.2f;
    static constexpr float kOntoTheDeck = 0.67f;

    Ref<SceneObject> _enemy;
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    Ref<ParticleSystem> _wifi;
    Ref<SwitchObject> _switch;
    Material _redMat;
    Material _greenMat;
    Ref<TweenComponent> _magnetAnim;
    Ref<MeshRenderer> _switchLight;
    Ref<SceneObject> _magnet;
    Ref<Enermy> _enemyComp;
    bool _isMagnetOn = false;
    bool _isStuck = false;
    bool _isDead = false;
    FIELDS(_enemy, _start, _end, _wifi, _switch, _redMat, _greenMat, _magnetAnim, _switchLight, _magnet, _enemyComp,
           _isMagnetOn, _isStuck, _isDead)

    void Enabled() override {
        ListenWhileEnabled(_switch->SwitchEvent, &Stage271::Switch_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage271::StartStage);
        ListenWhileEnabled(_enemyComp->OnDead, &Stage271::Enemy_Dead);
    }

    void StartStage() { _magnetAnim->SetEnabled(true); }

    void Switch_SwitchEvent(bool isOn, Ref<SceneObject>) {
        _isMagnetOn = isOn;
        ShowRemote(isOn, _switchLight, _redMat, _greenMat, _wifi);
    }

    void Enemy_Dead() { _isDead = true; }

    bool OverTheZone() const {
        // Both ends count as inside, and _start must lie left of _end or nothing does.
        const float x = _enemy->Position().x;
        return x >= _start->Position().x && x <= _end->Position().x;
    }

    void Frame() override {
        if (_isDead) return;
        if (_isMagnetOn) {
            const float x = _enemy->Position().x;
            const float magnetX = _magnet->Position().x;
            // With the magnet at x 4 he is caught from 3 to 5. The _isStuck test keeps the pull
            // from starting anew each frame.
            if (x >= magnetX - kReach && x <= magnetX + kReach && !_isStuck) {
                Tween().Kill(TransformOf(_enemy));
                _isStuck = true;
                _enemy->SetParent(_magnet);
                Tween().Move(_enemy, _magnet->Position() + kHangBelow, kPullSeconds).Eased(Ease::InSine);
            }
            if (OverTheZone()) HintIndicator::ShowAimByIndex(1);
        } else if (_isStuck) {
            // The parent changes first because the landing heights are local to the stage's
            // object. Only his height is then tweened, so his x at release decides the landing.
            _enemy->SetParent(Object());
            _isStuck = false;
            Tween().Kill(TransformOf(_enemy));
            const float landing = OverTheZone() ? kIntoTheZone : kOntoTheDeck;
            Tween().LocalMoveY(_enemy, landing, kPullSeconds).Eased(Ease::InSine);
        }
    }
};

REGISTER_COMPONENT(Stage271)

}  // namespace
