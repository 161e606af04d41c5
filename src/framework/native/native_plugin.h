#pragma once

#include "engine/scene/component.h"
#include "framework/native/host.h"

/// The base of the bridges to the host. One of them connects to it, and all of them call through that one.
class NativePlugin : public Component {
protected:
    /// The full name of a class of the host, with "{0}" for its own name.
    static std::string ANDROIND_CLASS_NAME_FORMAT();
    /// Connects to the host's class of that name, in the application's package. An empty name connects to nothing.
    void Init(std::string_view androindClassName);

    static void Send(const HostCall& call);
    static bool Ask(const HostCall& call);

    Host* _androidPlugin = nullptr;
};
