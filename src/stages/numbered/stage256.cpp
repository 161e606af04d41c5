#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// Shows the third hint marker while the target stands in the blast box.
class CheckBox256 final : public Component {
    Ref<SceneObject> _enemy;
    Ref<BoxCollider> _checkBox;
    FIELDS(_enemy)

    void FirstActive() override { _checkBox = Get<BoxCollider>(); }

    void Frame() override {
        if (_checkBox && IsInside(_checkBox, _enemy)) HintIndicator::ShowAimByIndex(3);
    }
};

/// A charge frozen in a block of ice, two fires and a sign. The first fire melts the ice, the second calls the
/// target along his path 2 s later, and the charge kills him if he is in its blast box when it is shot.
class Stage256 final : public Component {
    static constexpr float kMeltSeconds = 1;
    static constexpr float kCallAfter = 2;
    static constexpr int kWalkPose = 1;
    static constexpr int kStandPose = 2;

    Ref<SwitchObject> _fire1;
    Ref<SwitchObject> _fire2;
    Ref<ObjectMovement> _enemy;
    Ref<SwitchObject> _tnt;
    Ref<Animator> _enemyAnim;
    /// The ice's two layers: the renderers on its object and its descendants, in order. Each fades on its own.
    Ref<SceneObject> _iceRenderer;
    Ref<BoxCollider> _checkBox;
    Ref<Enermy> _ene;
    Ref<SwitchObject> _billBoard;
    Color _color1{};
    Color _color2{};
    FIELDS(_fire1, _fire2, _enemy, _tnt, _enemyAnim, _iceRenderer, _checkBox, _ene, _billBoard, _color1, _color2)

    std::array<Ref<MeshRenderer>, 2> _ice;
    std::array<Material, 2> _propertyBlock;

    void FirstActive() override {
        const std::vector<Ref<MeshRenderer>> layers = _iceRenderer->GetAllInChildren<MeshRenderer>(Search::All);
        for (size_t i = 0; i < _ice.size() && i < layers.size(); ++i) {
            _ice[i] = layers[i];
            _propertyBlock[i] = layers[i]->GetMaterial();
        }
        if (_ice[0]) _color1 = _propertyBlock[0].MainColor();
        if (_ice[1]) _color2 = _propertyBlock[1].MainColor();
    }

    void Enabled() override {
        ListenWhileEnabled(_fire1->SwitchEvent, &Stage256::Fire1_SwitchEvent);
        ListenWhileEnabled(_fire2->SwitchEvent, &Stage256::Fire2_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage256::TNT_SwitchEvent);
        ListenWhileEnabled(_billBoard->SwitchEvent, &Stage256::BillBoard_SwitchEvent);
        ListenWhileEnabled(_enemy->MoveDone, &Stage256::Enemy_MoveDone);
    }

    void Fade(size_t layer, Color color, float alpha) {
        if (!_ice[layer]) return;
        _propertyBlock[layer].SetMainColor(color.WithAlpha(alpha));
        _ice[layer]->SetMaterial(_propertyBlock[layer]);
    }

    void Fire1_SwitchEvent() {
        const Color first = _color1;
        const Color second = _color2;
        Tween().Value(first.a, 0, kMeltSeconds, [this, first](float alpha) { Fade(0, first, alpha); });
        Tween()
            .Value(second.a, 0, kMeltSeconds, [this, second](float alpha) { Fade(1, second, alpha); })
            .OnComplete([this] {
                if (_propertyBlock[1].alpha > 0) return;
                Hide(_iceRenderer);
                HintIndicator::ShowAimByIndex(2);
            });
    }

    void Fire2_SwitchEvent() { Start(EnemyMoveCourotine()); }

    Routine EnemyMoveCourotine() {
        co_await Seconds(kCallAfter);
        StrikePose(_enemyAnim, kWalkPose);
        _enemy->MovePathManual();
    }

    void Enemy_MoveDone() { StrikePose(_enemyAnim, kStandPose); }

    void BillBoard_SwitchEvent() { HintIndicator::ShowAimByIndex(1); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> go) {
        const Ref<SceneObject> blast = SpawnHarmlessBlast(go->Position(), Object()->Parent());
        Hide(_tnt->Object());
        blast->SetPosition(go->Position());
        if (IsInside(_checkBox, _enemy->Object())) _ene->GameClear(true);
    }
};

REGISTER_COMPONENT(CheckBox256)
REGISTER_COMPONENT(Stage256)

}  // namespace
