#pragma once

#include "framework/native/host.h"

/// The host of a desktop. It shows no advertisement, collects nothing and so never asks for consent: reports go to the
/// log, every interstitial closes and every rewarded video counts as watched.
class DesktopHost final : public Host {
public:
    using Browser = std::function<void(const std::string& address)>;

    /// With no browser, a link is only logged.
    explicit DesktopHost(Browser browser = {}) : _browser(std::move(browser)) {}

    void Call(const HostCall& call) override;
    bool Ask(const HostCall& call) override;
    void OpenWebPage(const std::string& address) override;
    Probe Reach(const std::string& address) override;

private:
    Browser _browser;
};
