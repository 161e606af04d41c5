#pragma once

#include "framework/native/native_plugin.h"
#include "framework/settings/project_setting.h"
#include "framework/singleton_component.h"

/// The bridge for sharing.
class SharePlugin final : public NativePlugin {
public:
    void Init() { NativePlugin::Init(""); }
    /// Sends the share after one game second.
    void Tweet(const std::string& text, const std::string& path);
    /// `path` names a picture to go with the text, or is empty.
    void DoTweet(const std::string& text, const std::string& path);
};

/// Builds the share text from the last result and hands it to the host.
class ShareManager final : public SingletonComponent<ShareManager> {
public:
    /// The text follows the last result, wherever the share starts.
    void Tweet(ShareLocation location);

private:
    void Init() override;

    Ref<SharePlugin> _sharePlugin;
};
