#include "framework/native/native_plugin.h"

#include "framework/native/common_native_manager.h"
#include "framework/settings/project_setting.h"

void NativePlugin::Init(std::string_view androindClassName) {
    if (androindClassName.empty()) return;
    const std::string className = fmt::format("{}.{}", PlayerSettingsValue::BUNDLE_IDENTIFIER(), androindClassName);
    Log::Debug("ネイティブプラグイン名 : {}", className);
    _androidPlugin = &Host::Current();
    _androidPlugin->Connect(className);
}

void NativePlugin::Send(const HostCall& call) {
    CommonNativeManager::Instance()->CommonAndroidPlugin().Call(call);
}

bool NativePlugin::Ask(const HostCall& call) {
    return CommonNativeManager::Instance()->CommonAndroidPlugin().Ask(call);
}
