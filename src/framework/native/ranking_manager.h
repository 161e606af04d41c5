#pragma once

#include "framework/native/native_plugin.h"
#include "framework/singleton_component.h"

/// The bridge for leaderboards.
class RankingPlugin final : public NativePlugin {
public:
    void Init() { NativePlugin::Init(""); }
    void ShowLeaderBoard();
    void ReportScore(int rankingNo, int currentScore);
    /// Truncated toward zero.
    void ReportScore(int rankingNo, float currentScore);
};

/// Opens the leaderboard and reports scores. With no ranking number, a score goes to ranking 1.
class RankingManager final : public SingletonComponent<RankingManager> {
public:
    void ShowLeaderBoard();

    void ReportScore(int rankingNo, int score) { _rankingPlugin->ReportScore(rankingNo, score); }
    void ReportScore(int rankingNo, float score) { _rankingPlugin->ReportScore(rankingNo, score); }
    void ReportScore(int score) { ReportScore(1, score); }
    /// These two are sent in hundredths.
    void ReportScore(float score) { ReportScore(1, score * 100); }
    void ReportScore(double score) { ReportScore(1, static_cast<float>(score * 100)); }

    Event<> OnShowLeaderBoard;

private:
    void Init() override;

    Ref<RankingPlugin> _rankingPlugin;
};
