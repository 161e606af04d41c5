#pragma once

#include "framework/singleton_component.h"

class AdPlugin;

/// The game's front end for advertisements. It passes requests to the host, and turns the host's answers into events.
class AdManager final : public SingletonComponent<AdManager> {
public:
    /// What a rewarded video pays for.
    enum class RewardType { None, Hint, GameClear, PrizeBox, HintBox, Reward, GetCoin };
    enum class InterstitialType { None };

    // Screens that have a layout of their own without being scenes.
    static constexpr char TITLE_HELP_SCENE_NAME[] = "TITLE_HELP_SCENE_NAME";
    static constexpr char PAUSE_SCENE_NAME[] = "PAUSE_SCENE_NAME";

    /// With the type of the last request, and whether the video was watched to its end.
    static inline Event<RewardType, bool> RewardVideoComplete;
    /// With the type of the last `CheckCanShowVideo`.
    static inline Event<RewardType> RewardVideoLoaded;
    /// Follows every `ShowSplashAd`, whether or not anything was shown.
    static inline Event<InterstitialType> InterAdClose;

    bool IsRevewing() const { return _isRevewing; }

    /// Tells the host which screen is up. A name that has no layout logs an error and gives false.
    bool UpdateAdWithScene(std::string_view sceneName, bool canSplash = false);
    void UpdateAdWithTitleHelp();
    void UpdateAdWithPause(bool isPause);
    void UpdateAdWithContinue(bool isPause);

    /// Asks for an interstitial.
    void ShowSplashAd();
    /// This game asks for its interstitials itself, never by scene.
    void ShowSplashAdIfNeeded(int /*sceneNo*/) {}
    void ShowWallAd();
    void CheckCanShowPopupRect(int count);
    void ShowPopupRect();
    void HidePopupRect();

    void ShowRewardVideo(RewardType type);
    bool CheckCanShowVideo(RewardType type);

    bool CheckCanShowGDPR();
    /// 1 for consent, 0 for refusal.
    bool ReportGDPRAnalytic(int result);
    bool ReportGDPRAds(int result);
    bool ReportRetentionCount(int currentDayCount);
    bool ReportSessionPlayCount();

    // For developers: an answer with no host.
    void CheatReward(RewardType type) { RewardVideoComplete(type, true); }
    void CheatInter(InterstitialType type) { InterAdClose(type); }

    // The host's answers. A flag is set only by the exact text "true".
    void OnInitNative(std::string isRevewing);
    void FinishedPlayingMovieAd(std::string isSuccess);
    void FinishLoadRewardVideo();
    void FinishInterstial();
    void PauseSound();
    void ResumeSound();
    void ShowGDRP();

    void FirstActive() override;

private:
    CALLS(OnInitNative, FinishedPlayingMovieAd, FinishLoadRewardVideo, FinishInterstial, PauseSound, ResumeSound,
          ShowGDRP)

    void Init() override;
    Routine GreetHost();

    /// Whether an answer is to an attempt that is over: its request was made in a scene that has been replaced since.
    /// Passed on, it would end the attempt that is playing now, or pay in it.
    static bool IsStale(std::optional<SceneId> askedIn);

    Ref<AdPlugin> _adPlugin;
    /// The scene of the last request of each kind.
    std::optional<SceneId> _interstitialAskedIn, _videoAskedIn;
    bool _isRevewing = true;
    RewardType _rewardType = RewardType::None;
    RewardType _rewardLoadedType = RewardType::None;
    InterstitialType _interType = InterstitialType::None;
};
