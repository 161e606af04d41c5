#pragma once

#include <optional>
#include <string>

/// An http or https request that is driven by polling, so that no frame waits for the network.
class WebRequest {
public:
    explicit WebRequest(const std::string& address);
    WebRequest(const WebRequest&) = delete;
    ~WebRequest();

    /// Nothing while it runs; then whether the server answered without an error. It gives up after ten seconds.
    std::optional<bool> Poll();

private:
    void* _transfer;
    void* _driver;
    std::optional<bool> _succeeded;
};
