/*
 * Opening saves the time scale before setting it to 0, and closing puts the saved value back.
 */
#include "interface/settings/setting_manager.h"

#include "engine/time/time.h"
#include "framework/native/common_native_manager.h"
#include "framework/settings/project_setting.h"

void SettingManager::Open() {
    // A second opening would save 0, and closing would then leave time stopped.
    if (Object()->IsShown()) return;
    _timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    Show(Object());
}

void SettingManager::CloseTouched() {
    Time::SetScale(_timeScaleBefore);
    Hide(Object());
}

void SettingManager::ReviewTouched() {
    CommonNativeManager::Instance()->ShowAppStoreInApp(ProjectSetting::Entity().StoreId());
}

REGISTER_COMPONENT(SettingManager)
