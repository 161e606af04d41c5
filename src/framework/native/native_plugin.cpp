/*
 * Connects a bridge to the host under a full class name, and routes the calls of all bridges
 * through the one connection that CommonNativeManager holds.
 */
#include "framework/native/native_plugin.h"

#include "framework/native/common_native_manager.h"
#include "framework/settings/project_setting.h"
#include "framework/utility/string_extensions.h"

std::string NativePlugin::ANDROIND_CLASS_NAME_FORMAT() {
    return PlayerSettingsValue::BUNDLE_IDENTIFIER() + ".{0}";
}

void NativePlugin::Init(std::string_view androindClassName) {
    // Leaves _androidPlugin null, which is normal for a bridge that only sends through the shared
    // connection.
    if (androindClassName.empty()) return;
    const std::string className = StringExtensions::Format(ANDROIND_CLASS_NAME_FORMAT(), androindClassName);
    Log::Debug("ネイティブプラグイン名 : {}", className);
    _androidPlugin = &Host::Current();
    _androidPlugin->Connect(className);
}

void NativePlugin::Send(const HostCall& call) {
    // Needs the CommonNativeManager to exist and be connected; without a connection,
    // CommonAndroidPlugin throws.
    CommonNativeManager::Instance()->CommonAndroidPlugin().Call(call);
}

bool NativePlugin::Ask(const HostCall& call) {
    return CommonNativeManager::Instance()->CommonAndroidPlugin().Ask(call);
}
