/*
 * Composes a message from the last result and hands it to the host for posting, with a screenshot
 * where there is a data folder. ShareManager builds the text and the path, and SharePlugin waits
 * for a short delay before it sends them.
 */
#include "framework/native/share_manager.h"

#include "engine/device/device.h"
#include "framework/settings/cache_data.h"
#include "framework/utility/string_extensions.h"

namespace {

constexpr float kShareDelay = 1;

/// The length by which the sharing service measures a text.
int Utf16Length(std::string_view utf8) {
    // Counts the first byte of each character and skips the rest. A four-byte character, whose
    // first byte is 0xF0 or more, counts 2, so "a", a two-byte letter and a four-byte character
    // give 1 + 1 + 2 = 4.
    int length = 0;
    for (const unsigned char byte : utf8) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsSurrogatePair = byte >= 0xF0;
        if (!continuesCharacter) length += needsSurrogatePair ? 2 : 1;
    }
    return length;
}

}  // namespace

void SharePlugin::Tweet(const std::string& text, const std::string& path) {
    Log::Debug("Tweet 文字数 : {}\n{}", Utf16Length(text), text);
    // The lambda copies both strings, because the caller's references may be gone when the delay
    // ends.
    After(kShareDelay, [=, this] { DoTweet(text, path); });
}

void SharePlugin::DoTweet(const std::string& text, const std::string& path) {
    if (path.empty()) {
        Send({"launchTwitterWithMessage", {text}});
    } else {
        Send({"launchTwitterWithImage", {text, path}});
    }
}

void ShareManager::Init() {
    _sharePlugin = Object()->Add<SharePlugin>();
    _sharePlugin->Init();
}

void ShareManager::Tweet(ShareLocation /*location*/) {
    ProjectSetting& project = ProjectSetting::Entity();
    const CacheData& cache = CacheData::Entity();
    // Throws std::out_of_range if the settings hold no format for the chosen outcome.
    const std::string format = project.ShareFormatDict().at(cache.IsClear ? ShareLocation::Clear : ShareLocation::Miss);
    const std::string result = StringExtensions::Format(format, fmt::format("{:.2f}", cache.CurrentScore));
    // An empty path makes DoTweet send the text alone.
    const std::string path = Device::DataFolder().empty() ? "" : Device::DataFolder() + "/Screenshot.png";
    _sharePlugin->Tweet(fmt::format("{}\n{}\n{}", result, project.Tag(), project.StoreURL()), path);
}
