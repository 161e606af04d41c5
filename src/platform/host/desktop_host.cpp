#include "platform/host/desktop_host.h"

#include "engine/base/log.h"
#include "platform/host/web_request.h"

namespace {

/// Long enough for the button that asked to be seen sinking.
constexpr int kAnswerFrames = 3;

/// Analytics, rankings and shares: what a phone would send away.
bool IsReport(std::string_view method) {
    return method.starts_with("report") || method.starts_with("launch") || method == "showLeaderBoard";
}

}  // namespace

void DesktopHost::Call(const HostCall& call) {
    Log::Write(IsReport(call.method) ? Log::Level::Info : Log::Level::Debug, "Host: " + call.Text());
    if (call.method == "showOptionalAd") Answer("FinishInterstial", "", kAnswerFrames);
    if (call.method == "showRewardVideo") Answer("FinishedPlayingMovieAd", "true", kAnswerFrames);
}

bool DesktopHost::Ask(const HostCall& call) {
    return call.method == "canShowRewardVideo";
}

void DesktopHost::OpenWebPage(const std::string& address) {
    Log::Info("Host: open {}", address);
    if (_browser) _browser(address);
}

Host::Probe DesktopHost::Reach(const std::string& address) {
    return [request = std::make_shared<WebRequest>(address)] { return request->Poll(); };
}
