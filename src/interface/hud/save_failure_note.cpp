#include "core/game_manager.h"
#include "engine/store/store.h"
#include "engine/system.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"

namespace {

/// Whether the player has been told in this run. The interface is loaded anew with every attempt.
struct SaveFailureTold {
    bool told = false;
};

/// Tells the player, once a run, that progress cannot be saved: a read-only or full disk, or a file that another
/// program holds. The log alone would tell nobody who plays. It takes no press.
class SaveFailureNote final : public Component {
    Ref<SceneObject> _note;
    /// Real seconds on the screen, so that a paused game does not keep it up.
    float _seconds = 4;
    FIELDS(_note, _seconds)

    void Frame() override {
        const Ref<GameManager> game = GameManager::Instance();
        // The loading cover would hide it.
        if (!game || !game->IsStageReady() || !Store::IsFailing()) return;
        if (std::exchange(PerRun<SaveFailureTold>().told, true)) return;

        const Ref<UIPanel> panel = Get<UIPanel>();
        panel->SetAlpha(1);
        Show(_note);
        Tween().Sequence().Keyed(this).Unscaled().Interval(_seconds).Append(Tween().Fade(panel, 0, 0.4f)).Call([this] {
            Hide(_note);
        });
    }
};

REGISTER_COMPONENT(SaveFailureNote)

}  // namespace
