#pragma once

#include "engine/device/device.h"
#include "framework/native/native_plugin.h"

/// The bridge that connects to the host, and carries analytics, store pages and web pages.
class CommonNativePlugin final : public NativePlugin {
public:
    static constexpr char ANDROID_CLASS_NAME[] = "CommonPlugin";

    void Init() { NativePlugin::Init(ANDROID_CLASS_NAME); }
    Host& AndroidPlugin() const {
        return _androidPlugin ? *_androidPlugin : throw AbsentReference("no host is connected");
    }

    void ReportAnalytic(const std::string& key) { Send({"reportAnalytic", {key}}); }
    void ReportTenjinAnalytic(const std::string& key) { Send({"reportTenjinAnalytic", {key}}); }

    void ReportToFlurry(const std::string& key) {
        Log::Debug("ReportToFlurry : {}", key);
        Send({"reportToFlurry", {key}});
    }

    /// The host knows its own store page.
    void ShowAppStoreInApp(int /*id*/) {
        Log::Debug("ShowAppStoreInApp");
        Send({"ShowAppStoreInApp"});
    }

    void ShowCommonWeb() {
        Log::Debug("ShowCommonWeb");
        Send({Device::SystemLanguage() == Language::Japanese ? "showCommonWebJPN" : "showCommonWebUSA"});
    }

    void ShowReviewPopUp() {
        Log::Debug("ShowReviewPopUp");
        Send({"showReviewPopup"});
    }
};
