/*
 * Turns each advertising or consent request into a HostCall, whose method name and arguments must
 * match what the host expects. Send and Ask come from the base class and go through the common
 * plug-in's connection, so that one must be connected before anything here is called.
 */
#pragma once

#include "framework/native/native_plugin.h"

/// The bridge for advertisements and consent. Where a call's result comes later or never, it returns false.
class AdPlugin final : public NativePlugin {
public:
    // The empty name skips connecting, so _androidPlugin stays null in this object and its calls
    // do not use it.
    void Init() { NativePlugin::Init(""); }

    void UpdateAdByScene(int scene) {
        Log::Debug("UpdateAdByScene : {}", scene);
        Send({"updateAd", {scene}});
    }

    void ShowSplashAd(int scene, int playCount) {
        Log::Debug("ShowSplashAd : {}", scene);
        // Only the play count goes to the host; the scene number is just logged.
        Send({"showOptionalAd", {playCount}});
    }

    void ShowWallAd() {
        Log::Debug("ShowWallAd");
        Send({"showWallAd"});
    }

    void AddAdToLeaderBoard() { Log::Debug("AddAdToLeaderBoard"); }

    void CheckCanShowPopupRect(int count) { Send({"checkCanShowPopupRect", {count}}); }
    void ShowPopupRect() { Send({"showPopupRect"}); }
    void HidePopupRect() { Send({"hidePopupRect"}); }

    void ShowRewardVideo() { Send({"showRewardVideo"}); }
    bool CanShowRewardVideo() { return Ask({"canShowRewardVideo"}); }

    bool ReportRetentionCount(int dayCount) { return SendUnanswered({"reportRetentionCount", {dayCount}}); }
    bool ReportSessionPlayCount(int playCount) { return SendUnanswered({"reportSessionPlayCount", {playCount}}); }
    bool ReportGDPRAnalytic(int result) { return SendUnanswered({"reportGDPRAnalytic", {result}}); }
    bool ReportGDPRAds(int result) { return SendUnanswered({"reportGDPRAds", {result}}); }
    bool CheckCanShowGDPR() { return SendUnanswered({"checkCanShowGDPR"}); }

private:
    // The false means that no result is known yet, not that the host refused.
    static bool SendUnanswered(const HostCall& call) {
        Send(call);
        return false;
    }
};
