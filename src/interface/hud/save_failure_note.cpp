#include <cstdlib>

#include "core/game_manager.h"
#include "engine/store/store.h"
#include "engine/system.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"

namespace {

/// What the player has been told in this run. The interface is loaded anew with every attempt.
struct SaveNotesTold {
    bool failing = false;
    bool damaged = false;
    /// The damaged save's note is up until then, in real seconds; the other waits for it.
    double damagedUntil = 0;
};

/// Whether a note may come up now: not under the loading cover, which would hide it.
bool CanShow() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsStageReady();
}

/// Shows a note, and fades it out after that many real seconds, so that a paused game does not keep it up.
void ShowFor(Component* owner, Ref<SceneObject> note, float seconds) {
    const Ref<UIPanel> panel = owner->Get<UIPanel>();
    panel->SetAlpha(1);
    Show(note);
    owner->Tween()
        .Sequence()
        .Keyed(owner)
        .Unscaled()
        .Interval(seconds)
        .Append(owner->Tween().Fade(panel, 0, 0.4f))
        .Call([note] { Hide(note); });
}

/// Tells the player, once a run, that progress cannot be saved: a read-only or full disk, or a file that another
/// program holds. The log alone would tell nobody who plays. It takes no press.
class SaveFailureNote final : public Component {
    Ref<SceneObject> _note;
    float _seconds = 4;
    FIELDS(_note, _seconds)

    void Frame() override {
        SaveNotesTold& told = PerRun<SaveNotesTold>();
        if (!CanShow() || !Store::IsFailing() || Time::RealNow() < told.damagedUntil) return;
        if (std::exchange(told.failing, true)) return;
        ShowFor(this, _note, _seconds);
    }
};

/// Tells the player, once a run, that the saved progress could not be read, so that the game starts afresh, or that
/// some of its values could not, which alone start afresh; and where the file is kept as it was. It takes no press.
class DamagedSaveNote final : public Component {
    Ref<SceneObject> _note;
    /// Takes the kept file's path.
    Ref<UILabel> _where;
    /// What is said of a whole file, and of some values.
    Ref<SceneObject> _afresh;
    Ref<SceneObject> _inPart;
    float _seconds = 7;
    FIELDS(_note, _where, _afresh, _inPart, _seconds)

    void Frame() override {
        const std::string copy = Store::DamagedCopy();
        SaveNotesTold& told = PerRun<SaveNotesTold>();
        if (!CanShow() || copy.empty() || std::exchange(told.damaged, true)) return;
        told.damagedUntil = Time::RealNow() + _seconds + 0.4;
        _where->SetText(Shortened(copy));
        const bool inPart = Store::IsDamagedInPart();
        Show(inPart ? _inPart : _afresh);
        Hide(inPart ? _afresh : _inPart);
        ShowFor(this, _note, _seconds);
    }

    /// The folder over the file's name, with the home folder written `~`, which keeps the lines short enough to read.
    static std::string Shortened(const std::string& path) {
        const char* home = std::getenv("HOME");
        const std::string prefix = home && *home ? std::string(home) + "/" : "";
        std::string shown = !prefix.empty() && path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
        if (const size_t slash = shown.rfind('/'); slash != std::string::npos) shown.insert(slash + 1, "\n");
        return shown;
    }
};

REGISTER_COMPONENT(SaveFailureNote)
REGISTER_COMPONENT(DamagedSaveNote)

}  // namespace
