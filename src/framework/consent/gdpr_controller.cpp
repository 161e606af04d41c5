/*
 * Runs the consent dialog page by page and stores how far the player has come. Both opening
 * methods end in Open, which switches both settings on, turns to a page and marks the first visit;
 * Accept closes the dialog and reports the settings. One stored value says whether the root is
 * still to be shown, and the other holds the progress.
 */
#include "framework/consent/gdpr_controller.h"

#include "engine/store/store.h"
#include "framework/native/ad_manager.h"

REGISTER_COMPONENT(GDPRController)

GDPRController::Progress GDPRController::SavedProgress() {
    // Saves hold the enumerator's number, so reordering Progress would change the meaning of old
    // saves.
    return static_cast<Progress>(Store::GetInt(kHaveKey));
}

void GDPRController::Enabled() {
    if (SavedProgress() == Progress::NotAllAccepted) Show(SettingButton);
}

void GDPRController::ShowGDRP() {
    if (Store::GetInt(kShowKey) == 0) Show(Root());
    Open(_idx);
}

void GDPRController::ShowGDRPAtIndex(int index) {
    if (Store::GetInt(kShowKey) == 0) {
        HideGDPR();
        Show(Root());
    }
    Open(index);
}

void GDPRController::SwitchA() {
    _settingA = !_settingA;
    DrawMarks();
}

void GDPRController::SwitchB() {
    _settingB = !_settingB;
    DrawMarks();
}

void GDPRController::Confirm() {
    if (_settingA && _settingB) {
        Accept();
    } else {
        Next();
    }
}

void GDPRController::Accept() {
    if (_idx < kSettingsPage) _settingA = _settingB = true;
    HideGDPR();
    Hide(Root());
    for (const Ref<SceneObject> page : Popup) Hide(page);
    // The next ShowGDRP starts at the first page again.
    _idx = 0;

    AdManager::Instance()->ReportGDPRAnalytic(_settingA ? 1 : 0);
    AdManager::Instance()->ReportGDPRAds(_settingB ? 1 : 0);

    const bool acceptedAll = _settingA && _settingB;
    if (acceptedAll) Store::SetInt(kHaveKey, static_cast<int>(Progress::AllAccepted));
    SettingButton->SetActive(!acceptedAll);
}

void GDPRController::HideGDPR() {
    Store::SetInt(kShowKey, 1);
}

void GDPRController::Open(int index) {
    _settingA = _settingB = true;
    DrawMarks();
    TurnTo(index);
    // Written only on the first opening, so that reopening the dialog does not take back a full
    // acceptance.
    if (SavedProgress() == Progress::NeverOpened) Store::SetInt(kHaveKey, static_cast<int>(Progress::NotAllAccepted));
}

void GDPRController::TurnTo(int index) {
    const int pageCount = static_cast<int>(Popup.size());
    // Paging past either end stays on the end page: with 3 pages, index 3 becomes 2. Zero is
    // applied last, so that an empty Popup gives 0 and not -1.
    _idx = std::max(std::min(index, pageCount - 1), 0);
    for (int page = 0; page < pageCount; ++page) Popup[page]->SetActive(page == _idx);
}

void GDPRController::DrawMarks() {
    const std::array settings{_settingA, _settingB};
    for (size_t index = 0; index < settings.size(); ++index) {
        On.at(index)->SetActive(settings[index]);
        Off.at(index)->SetActive(!settings[index]);
    }
}
