/*
 * Carries advertising requests from the game to the host, and the host's answers back as events.
 * Requests go out through the AdPlugin that Init adds. Answers come in as calls by name that do
 * not say which request they belong to, so the manager remembers the type and the scene of the
 * last one. Screen names are translated into the host's layout codes on the way out.
 */
#include "framework/native/ad_manager.h"

#include "framework/audio/bgm_manager.h"
#include "framework/consent/gdpr_controller.h"
#include "framework/names.h"
#include "framework/native/ad_plugin.h"
#include "framework/native/ranking_manager.h"
#include "framework/saving/user_data.h"

namespace {

/// The code by which the host knows each screen's layout.
const std::map<std::string_view, int> SCENE_NO_DICT_FOR_AD = {
    {SceneName::TITLE, 0},
    {SceneName::GAME, 1},
    {SceneName::RESULT, 2},
    {SceneName::LEVEL_SELECT, 3},
    {SceneName::LOAD, 4},
    {SceneName::MODE_SELECT, 5},
    {AdManager::TITLE_HELP_SCENE_NAME, 1000},
    {AdManager::PAUSE_SCENE_NAME, 10000},
};

}  // namespace

void AdManager::Init() {
    _adPlugin = Object()->Add<AdPlugin>();
    _adPlugin->Init();
}

void AdManager::FirstActive() {
    Start(GreetHost());
}

Routine AdManager::GreetHost() {
    // The layout and the consent dialog both belong to a scene, and this object is older than the first one.
    co_await Until([] { return !Scenes::CurrentName().empty(); });
    // The result is ignored because this call returns false in every case. A host that wants the
    // consent dialog calls ShowGDRP.
    CheckCanShowGDPR();
    _adPlugin->Listen(RankingManager::Instance()->OnShowLeaderBoard, &AdPlugin::AddAdToLeaderBoard);
    // Goes through the handler for the host's own answer: the text clears _isRevewing, which
    // starts as true, and the first scene's layout is sent.
    OnInitNative("false");
}

bool AdManager::UpdateAdWithScene(std::string_view sceneName, bool /*canSplash*/) {
    const auto layout = SCENE_NO_DICT_FOR_AD.find(sceneName);
    if (layout == SCENE_NO_DICT_FOR_AD.end()) {
        Log::Error("The scene \"{}\" has no advertising layout", sceneName);
        return false;
    }
    _adPlugin->UpdateAdByScene(layout->second);
    return true;
}

void AdManager::UpdateAdWithTitleHelp() {
    UpdateAdWithScene(TITLE_HELP_SCENE_NAME);
}

void AdManager::UpdateAdWithPause(bool isPause) {
    UpdateAdWithScene(isPause ? PAUSE_SCENE_NAME : SceneName::GAME);
}

void AdManager::UpdateAdWithContinue(bool isPause) {
    // While paused this picks the help screen's layout, where UpdateAdWithPause picks the pause
    // layout.
    UpdateAdWithScene(isPause ? TITLE_HELP_SCENE_NAME : SceneName::GAME);
}

void AdManager::ShowSplashAd() {
    // Noted before the request goes out, so that FinishInterstial can tell whether the scene has
    // changed by the time the answer comes.
    _interstitialAskedIn = Scenes::Current();
    _adPlugin->ShowSplashAd(SceneNo::RESULT, UserData::PlayCount());
}

void AdManager::ShowWallAd() {
    _adPlugin->ShowWallAd();
}

void AdManager::CheckCanShowPopupRect(int count) {
    _adPlugin->CheckCanShowPopupRect(count);
}

void AdManager::ShowPopupRect() {
    _adPlugin->ShowPopupRect();
}

void AdManager::HidePopupRect() {
    _adPlugin->HidePopupRect();
}

void AdManager::ShowRewardVideo(RewardType type) {
    _videoAskedIn = Scenes::Current();
    _rewardType = type;
    _adPlugin->ShowRewardVideo();
}

bool AdManager::CheckCanShowVideo(RewardType type) {
    // Kept for FinishLoadRewardVideo, whose call names no type. It is separate from _rewardType,
    // so a check made while a video is pending does not change what that video pays for.
    _rewardLoadedType = type;
    return _adPlugin->CanShowRewardVideo();
}

bool AdManager::CheckCanShowGDPR() {
    return _adPlugin->CheckCanShowGDPR();
}

bool AdManager::ReportGDPRAnalytic(int result) {
    return _adPlugin->ReportGDPRAnalytic(result);
}

bool AdManager::ReportGDPRAds(int result) {
    return _adPlugin->ReportGDPRAds(result);
}

bool AdManager::ReportRetentionCount(int currentDayCount) {
    return _adPlugin->ReportRetentionCount(currentDayCount);
}

bool AdManager::ReportSessionPlayCount() {
    return _adPlugin->ReportSessionPlayCount(UserData::PlayCount());
}

void AdManager::OnInitNative(std::string isRevewing) {
    _isRevewing = isRevewing == "true";
    if (UpdateAdWithScene(Scenes::CurrentName())) Log::Debug("OnInitNative : {}", _isRevewing ? "True" : "False");
}

bool AdManager::IsStale(std::optional<SceneId> askedIn) {
    // With no request made yet there is nothing to compare, and the answer passes. A request made
    // in one scene and answered in the next is stale.
    return askedIn && *askedIn != Scenes::Current();
}

void AdManager::FinishedPlayingMovieAd(std::string isSuccess) {
    if (IsStale(_videoAskedIn)) return Log::Debug("An answer to a video of an earlier attempt is dropped");
    // Any text but "true", the empty one included, is reported as not watched to the end.
    RewardVideoComplete(_rewardType, isSuccess == "true");
}

void AdManager::FinishLoadRewardVideo() {
    RewardVideoLoaded(_rewardLoadedType);
}

void AdManager::FinishInterstial() {
    if (IsStale(_interstitialAskedIn))
        return Log::Debug("An answer to an interstitial of an earlier attempt is dropped");
    InterAdClose(_interType);
}

void AdManager::PauseSound() {
    BGMManager::Instance()->SetVolumne(0);
}

void AdManager::ResumeSound() {
    // Sets 1 whatever the volume was before PauseSound; no earlier value is kept.
    BGMManager::Instance()->SetVolumne(1);
}

void AdManager::ShowGDRP() {
    const Ref<GDPRController> dialog = GDPRController::Instance();
    // The dialog belongs to a scene, so the host can ask while none is loaded. The request is then
    // dropped with a warning.
    if (!dialog) return Log::Warning("The host asked for consent, but no consent dialog is loaded.");
    dialog->ShowGDRP();
}
