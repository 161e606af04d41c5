#pragma once

#include <algorithm>

#include "framework/native/host.h"

/// A host that records what the game sends, and answers as the test has set it up.
class ScriptedHost final : public Host {
public:
    void Connect(const std::string& name) override { className = name; }

    void Call(const HostCall& call) override {
        calls.push_back(call.Text());
        if (!answers) return;
        if (call.method == "showOptionalAd") Answer("FinishInterstial", "", answerFrames);
        if (call.method == "showRewardVideo") {
            Answer("FinishedPlayingMovieAd", videoIsWatched ? "true" : "false", answerFrames);
        }
        if (call.method == "checkCanShowGDPR" && asksForConsent) Answer("ShowGDRP", "", answerFrames);
    }

    bool Ask(const HostCall& call) override {
        calls.push_back(call.Text());
        return videoIsReady;
    }

    void OpenWebPage(const std::string& address) override { openedPages.push_back(address); }

    Probe Reach(const std::string&) override {
        return [this] { return std::optional(isOnline); };
    }

    /// How many calls begin with the text, such as `showRewardVideo` or `reportAnalytic("GamePlayCount")`.
    int Count(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(calls, [&](const auto& call) { return call.starts_with(start); }));
    }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// When off, the test answers by hand with `Host::Answer`.
    bool answers = true;
    int answerFrames = 1;
    bool videoIsReady = true;
    bool videoIsWatched = true;
    bool asksForConsent = false;
    bool isOnline = true;

    std::string className;
    /// As `HostCall::Text` writes them.
    std::vector<std::string> calls;
    std::vector<std::string> openedPages;
};
