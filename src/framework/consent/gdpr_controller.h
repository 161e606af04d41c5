#pragma once

#include "framework/singleton_component.h"

/// The consent dialog: setting A is analytics and setting B personalised advertising. Its first child is the dialog's
/// root. Accepting on one of the pages before the settings page accepts everything.
class GDPRController final : public SingletonComponent<GDPRController> {
public:
    /// 0 while the next opening is to show the dialog's root too.
    static constexpr char kShowKey[] = "SHOW_GDPR";
    /// Holds a `Progress`.
    static constexpr char kHaveKey[] = "HAVE_GDPR";
    static constexpr int kSettingsPage = 2;

    enum class Progress { NeverOpened, NotAllAccepted, AllAccepted };
    static Progress SavedProgress();

    /// Opens it at the host's request.
    void ShowGDRP();
    void ShowGDRPAtIndex(int index);
    void Next() { TurnTo(_idx + 1); }
    void Back() { TurnTo(_idx - 1); }
    void SwitchA();
    void SwitchB();
    /// Accepts when both settings are on, and otherwise asks once more on the next page.
    void Confirm();
    /// Closes the dialog and reports both settings to the host.
    void Accept();
    /// Only stores that the root is not to be shown.
    void HideGDPR();

    void Enabled() override;

private:
    void Open(int index);
    void TurnTo(int index);
    void DrawMarks();
    Ref<SceneObject> Root() const { return Object()->Child(0); }

    /// Reopens the dialog.
    Ref<SceneObject> SettingButton;
    /// The pages.
    List<Ref<SceneObject>> Popup;
    /// The marks of settings A and B.
    List<Ref<SceneObject>> On;
    List<Ref<SceneObject>> Off;
    FIELDS(SettingButton, Popup, On, Off)
    CALLS(ShowGDRP, ShowGDRPAtIndex, Next, Back, SwitchA, SwitchB, Confirm, Accept, HideGDPR)

    bool _settingA = false;
    bool _settingB = false;
    int _idx = 0;
};
