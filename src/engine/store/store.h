#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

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
    /// Where start-up kept the file that it found damaged, byte for byte, before it started fresh; empty if it did not.
    static std::string DamagedCopy();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    /// Decides what a run goes on with when it reads the file at last, after it could not at start-up and played on
    /// from nothing: from what the file holds and what the run set meanwhile. What it returns is laid over what the
    /// file holds, and written where it differs.
    using Settle = std::function<StoredValues(const StoredValues& file, const StoredValues& meanwhile)>;
    /// The game's own rule, for every run from now on. Without one, `KeepTheFile` decides.
    static void SetSettle(Settle settle);
    /// What the file holds wins, and only what it lacks is added, so that a fresh start is never written over a save.
    static StoredValues KeepTheFile(const StoredValues& file, const StoredValues& meanwhile);
    /// Goes up each time the values were replaced from the file after start-up, so that what keeps a copy of some
    /// can tell that it is out of date.
    static int Revision();
};
