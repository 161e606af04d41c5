/*
 * Runs the game on a DesktopHost and checks how the host answers adverts, analytics and
 * reachability checks. The server has no thread of its own: the test polls it between frames and
 * picks the moment its reply goes out, which is how it can show that frames go on while a request
 * is pending. Where a test provides settings, it does so after Restart and before Boot, so that
 * they are in place when the game starts.
 */
#include "platform/host/desktop_host.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/extension_component.h"
#include "core/game.h"
#include "framework/native/ad_manager.h"
#include "framework/native/common_native_manager.h"
#include "support/engine_test.h"

namespace {

/// A web server on loopback that does nothing until it is told to, on the test's own thread.
class Server {
public:
    Server() {
        // The port is left at zero so that the system picks a free one, and getsockname reads it
        // back for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(_listener, 1), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~Server() {
        close(_client);
        close(_listener);
    }

    bool HasRequest() {
        // The listener does not block, so accept fails at once until a connection is there, and
        // the next poll tries again.
        if (_client < 0) _client = accept(_listener, nullptr, nullptr);
        char request[1024];
        return _client >= 0 && recv(_client, request, sizeof(request), MSG_DONTWAIT) > 0;
    }

    void Reply(std::string_view reply) {
        send(_client, reply.data(), reply.size(), MSG_NOSIGNAL);
        // The replies carry no length, so closing the connection is what ends them. The empty
        // reply becomes a connection closed without an answer.
        shutdown(_client, SHUT_RDWR);
    }

    std::string url;

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _client = -1;
};

class DesktopHostTest : public EngineTest {
protected:
    void Boot() {
        Game::Boot(std::make_shared<DesktopHost>(), "Title");
        RunFrames(2);
    }

    /// Frames take no time here, and the network does.
    bool AwaitNetwork(const std::function<bool()>& condition) {
        bool isMet = false;
        // Once met, the condition is not asked again: HasRequest takes the bytes it finds, so a
        // second call could say no.
        return RunUntil([&] { return isMet = isMet || (usleep(1000), condition()); }, 100);
    }
};

TEST_F(DesktopHostTest, AnswersEachAdvertOnceOnALaterFrameAndOnlyLogsReports) {
    Boot();
    // Game time stands still from here, so the answers must come without it.
    Time::SetScale(0);
    const Ref<AdManager> ads = AdManager::Instance();
    int closed = 0;
    int watched = 0;
    ads->Listen(AdManager::InterAdClose, [&] { ++closed; });
    ads->Listen(AdManager::RewardVideoComplete, [&](AdManager::RewardType, bool success) { watched += success; });

    EXPECT_TRUE(ads->CheckCanShowVideo(AdManager::RewardType::Hint));
    ads->ShowRewardVideo(AdManager::RewardType::Hint);
    ads->ShowSplashAd();
    EXPECT_EQ(closed + watched, 0);
    RunSeconds(1);
    EXPECT_EQ(std::pair(closed, watched), std::pair(1, 1));

    CommonNativeManager::Instance()->ReportAnalytic("Lv_1_Clear");
    EXPECT_TRUE(Logged(R"(reportAnalytic("Lv_1_Clear"))"));
    EXPECT_FALSE(Logged("consent"));
}

TEST_F(DesktopHostTest, TheReachabilityCheckIsARealRequestThatFramesDoNotWaitFor) {
    setenv("no_proxy", "127.0.0.1", 1);
    const std::pair<const char*, bool> cases[] = {
        {"HTTP/1.1 204 No Content\r\n\r\n", true}, {"HTTP/1.1 503 Unavailable\r\n\r\n", false}, {"", false}};
    for (const auto& [reply, isReachable] : cases) {
        Server server;
        Restart();
        Resources::Provide("Data/ProjectSetting", fmt::format("reachabilityURL: '{}'", server.url));
        Boot();
        // Empty means no answer yet, which a plain false could not tell from an unreachable
        // server.
        std::optional<bool> answer;
        ExtensionComponent::VerifyInternet(AdManager::Instance(), [&](bool result) { answer = result; });

        ASSERT_TRUE(AwaitNetwork([&] { return server.HasRequest(); }));
        RunFrames(10);
        EXPECT_FALSE(answer);
        server.Reply(reply);
        ASSERT_TRUE(AwaitNetwork([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, isReachable) << reply;
    }
}

}  // namespace
