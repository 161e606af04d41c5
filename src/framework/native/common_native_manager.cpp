/*
 * Forwards analytics, store and web requests to the plug-in that holds the host connection, and
 * lends that connection to the other bridges. It also listens for loaded scenes and has the
 * advertising layout follow them.
 */
#include "framework/native/common_native_manager.h"

#include "framework/native/ad_manager.h"
#include "framework/native/common_native_plugin.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/saving/user_data.h"

namespace {

// Finds the first power of ten whose tenfold reaches the count, and asks for a multiple of it. For
// 30 the step is 10, so 30 is due and 35 is not. 100000 is the last that can be due, with the step
// 10000; anything above leaves the loop.
bool IsPlayCountDue(int count) {
    for (int step = 1; step <= 10'000; step *= 10) {
        if (count <= 10 * step) return count % step == 0;
    }
    return false;
}

}  // namespace

void CommonNativeManager::Init() {
    _commonNativePlugin = Object()->Add<CommonNativePlugin>();
    _commonNativePlugin->Init();
    // SceneNavigator must already exist here, which is why MainManager adds it before this
    // manager.
    Listen(SceneNavigator::Instance()->OnLoadedScene, &CommonNativeManager::OnLoadedScene);
}

Host& CommonNativeManager::CommonAndroidPlugin() const {
    // Throws AbsentReference as long as the plug-in has not connected to a host.
    return _commonNativePlugin->AndroidPlugin();
}

void CommonNativeManager::ReportAnalytic(const std::string& key) {
    Log::Debug("Report Analytic: {}", key);
    _commonNativePlugin->ReportAnalytic(key);
}

void CommonNativeManager::ReportTenjinAnalytic(const std::string& key) {
    Log::Debug("Report Tenjin: {}", key);
    _commonNativePlugin->ReportTenjinAnalytic(key);
}

void CommonNativeManager::ReportPlayCountToFlurryIfneeded() {
    const int count = UserData::PlayCount();
    if (IsPlayCountDue(count)) _commonNativePlugin->ReportToFlurry(fmt::format(FLURRY_PLAY_COUNT_KEY_FORMAT, count));
}

void CommonNativeManager::ReportClearStageNo(int stageNo) {
    _commonNativePlugin->ReportToFlurry(fmt::format(FLURRY_STAGE_CLEAR_KEY_FORMAT, stageNo));
}

void CommonNativeManager::ShowAppStoreInApp(int id) {
    _commonNativePlugin->ShowAppStoreInApp(id);
}

void CommonNativeManager::ShowCommonWeb() {
    _commonNativePlugin->ShowCommonWeb();
}

void CommonNativeManager::ShowReviewPopUp() {
    _commonNativePlugin->ShowReviewPopUp();
}

void CommonNativeManager::OnLoadedScene(int level) {
    Log::Debug("OnLoadedScene + {}", level);
    // The layout is looked up by the current scene's name; the number is only logged.
    AdManager::Instance()->UpdateAdWithScene(Scenes::CurrentName());
}
