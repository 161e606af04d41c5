#include "engine/store/store.h"
#include "engine/ui/ui_label.h"
#include "framework/consent/gdpr_controller.h"
#include "framework/native/host.h"
#include "framework/screens/button_assistant.h"
#include "framework/settings/project_setting.h"

namespace {

/// Anything else could make the system open a file or start a program.
bool IsWebAddress(std::string_view text) {
    const bool hasWebScheme = text.starts_with("http://") || text.starts_with("https://");
    return hasWebScheme && std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' '; });
}

/// Lets a player who has not accepted everything reopen the consent dialog on its settings page.
class GDPRButton final : public ButtonAssistant {
    CALLS(HideGDPR)

    void FirstActive() override {
        if (GDPRController::SavedProgress() != GDPRController::Progress::NotAllAccepted) HideGDPR();
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        Store::SetInt(GDPRController::kShowKey, 0);
        GDPRController::Instance()->ShowGDRPAtIndex(GDPRController::kSettingsPage);
    }

    void HideGDPR() { Hide(Object()); }
};

/// Opens the address that the label of its object shows. An empty label gets that of the privacy policy.
class GDPRLink final : public Component {
    CALLS(OpenLink)

    void Created() override {
        if (Get<UILabel>()->Text().empty()) Get<UILabel>()->SetText(ProjectSetting::Entity().PrivacyURL());
    }

    void OpenLink() {
        const std::string& address = Get<UILabel>()->Text();
        Log::Debug("{}", address);
        if (!IsWebAddress(address)) return Log::Warning("\"{}\" is not a web address, so it is not opened.", address);
        Host::Current().OpenWebPage(address);
    }
};

REGISTER_COMPONENT(GDPRButton)
REGISTER_COMPONENT(GDPRLink)

}  // namespace
