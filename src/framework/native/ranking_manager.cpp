/*
 * Sends leaderboard requests and scores to the host, and announces when the leaderboard is opened.
 */
#include "framework/native/ranking_manager.h"

void RankingPlugin::ShowLeaderBoard() {
    Log::Debug("ShowLeaderBoard");
    Send({"showLeaderBoard", {0}});
}

void RankingPlugin::ReportScore(int rankingNo, int currentScore) {
    Log::Debug("{}, スコア:{}", rankingNo, currentScore);
    Send({"reportScore", {rankingNo, currentScore}});
}

void RankingPlugin::ReportScore(int rankingNo, float currentScore) {
    Log::Debug("{}, スコア:{}", rankingNo, currentScore);
    // The host gets whole numbers only, so 99.9 is sent as 99, while the log line above shows the
    // unrounded score.
    Send({"reportScore", {rankingNo, static_cast<int>(currentScore)}});
}

void RankingManager::Init() {
    _rankingPlugin = Object()->Add<RankingPlugin>();
    _rankingPlugin->Init();
}

void RankingManager::ShowLeaderBoard() {
    _rankingPlugin->ShowLeaderBoard();
    // Raised after the request has been sent; AdManager has its plug-in listen to this.
    OnShowLeaderBoard();
}
