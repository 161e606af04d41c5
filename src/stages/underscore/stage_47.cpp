#include "engine/visual/environment.h"
#include "engine/visual/light.h"
#include "stages/script.h"

namespace {

/// In the dark, lit only by a torch, the villain leaps from post to post every few seconds and after the fourth gets
/// away. With the torch out when a leap is due, he dies instead.
class Stage_47 final : public Component {
    static constexpr int kLeaps = 4;
    static constexpr float kLeapLength = 4;
    static constexpr float kRunLength = 2;

    Ref<Enermy> Main;
    Ref<SwitchObject> Touch;
    /// The torch's light.
    Ref<SceneObject> Torche;
    FIELDS(Main, Touch, Torche)

    bool _lightOff = false;
    Vec3 _pos{};
    int _jumpTimes = 0;

    void Enabled() override {
        ListenWhileEnabled(Touch->SwitchEvent, &Stage_47::OnDestroyTouch);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_47::StartJump);
        if (const Ref<Environment> air = Environment::Current()) air->Darken();
        for (const Ref<Light> light : Scenes::FindAll<Light>()) {
            if (light->Object()->Name() == "Directional Light") light->Object()->SetActive(false);
        }
        _pos = Main->Object()->LocalPosition();
    }

    void StartJump() {
        After(1.5f, [this] { Jump(); });
    }

    void OnDestroyTouch() {
        _lightOff = true;
        Torche->SetActive(false);
    }

    void Jump() {
        if (++_jumpTimes > kLeaps) return;
        if (_lightOff) {
            Main->GameClear(false);
            return;
        }
        _pos.x += kLeapLength;
        Tween().LocalJump(Main, _pos, 1.5f, 1, 0.5f).OnComplete([this] {
            After(3, [this] { Jump(); });
            if (_jumpTimes == kLeaps) RunOff();
        });
    }

    void RunOff() {
        _pos.x += kRunLength;
        Main->RunAnimation();
        Tween().LocalMove(Main, _pos, 1).OnComplete([this] {
            Main->IdleAnimation();
            Main->GameOverWithoutDeath();
        });
    }
};

REGISTER_COMPONENT(Stage_47)

}  // namespace
