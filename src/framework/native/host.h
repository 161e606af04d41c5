#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A call from the game to its host, by the name of the host's method.
struct HostCall {
    std::string method;
    std::vector<std::variant<int, std::string>> arguments;

    /// As it would be written in code: `reportScore(1, 250)`.
    std::string Text() const;
};

/// The other side of the bridge: whatever shows advertisements, takes analytics and opens links on this platform.
/// It must answer every "showOptionalAd" with "FinishInterstial" and every "showRewardVideo" with
/// "FinishedPlayingMovieAd", exactly once, because the game waits for those.
class Host {
public:
    /// Asked once a frame, and never blocks: nothing while a web request runs, and then whether it succeeded.
    using Probe = std::function<std::optional<bool>()>;

    /// The scene object that answers go to.
    static constexpr char kReceiverName[] = "NativeManager";

    /// Makes it the host of the running engine.
    static void Install(std::shared_ptr<Host> host);
    static Host& Current();

    /// Calls a method of the receiver by name, between frames, so many frames from now and at any time scale.
    static void Answer(std::string method, std::string argument = "", int frames = 1);

    virtual ~Host() = default;

    /// Once, before any call, with the full name of the plug-in class that the game expects.
    virtual void Connect(const std::string& /*className*/) {}
    virtual void Call(const HostCall& call) = 0;
    /// A call that is answered on the spot.
    virtual bool Ask(const HostCall& call) = 0;
    /// `address` is always an http or https address.
    virtual void OpenWebPage(const std::string& address) = 0;
    /// Starts a web request.
    virtual Probe Reach(const std::string& address) = 0;
};
