#pragma once

#include <string>
#include <string_view>

/// The settings store: integers, floats and strings by key, kept from run to run.
/// What a frame changes reaches the disk at that frame's end, all of it or none, so there is nothing to flush.
/// A key that is absent, or holds another kind of value, reads as the fallback.
class Store {
public:
    /// The name of its file in the save folder.
    static constexpr char kFileName[] = "settings.db";

    static bool Has(std::string_view key);
    /// The file could not be opened or written last time it was tried (read-only, full or locked). What is unsaved
    /// is kept, and tried again at each later commit.
    static bool IsFailing();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
};
