#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The settings store: integers, floats and strings by key, kept from run to run.
/// What a frame changes reaches the disk at that frame's end, all of it or none, so there is nothing to flush.
/// A key that is absent reads as the fallback, and so does a string or a float asked of a value of another kind. An
/// integer is read from whatever kind of value holds a number; a value that holds none is damaged.
///
/// Two copies of the game may play on one save folder. Each writes only the keys that it changed, and a key that the
/// other changed meanwhile is decided by that key's merge rule, in the commit's own transaction.
class Store {
public:
    /// The name of its file in the save folder.
    static constexpr char kFileName[] = "settings.db";

    static bool Has(std::string_view key);
    /// The file could not be opened or written last time it was tried (read-only, full or locked). What is unsaved
    /// is kept, and tried again at each later commit.
    static bool IsFailing();
    /// Where start-up kept the file that it found damaged, byte for byte, before it started fresh; or where a copy of
    /// the file went when an integer was read from a value that is no number, which then read as the fallback. Empty
    /// if neither happened.
    static std::string DamagedCopy();
    /// The damaged copy is of a file that was read, only some of whose values were not: those alone start afresh.
    static bool IsDamagedInPart();

    /// The whole number that a value holds, of any kind: an integer, a real to the nearest, or text that spells either.
    /// A number out of an int's range gives the nearest one. None when the value is no number.
    static std::optional<int> WholeNumber(const StoredValue& value);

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
    /// Decides what a commit writes under a key that another copy of the game has written since this run last read or
    /// wrote it: from the value that this run had then (none if the key was absent), the one that the file holds now,
    /// and this run's own.
    using Merge =
        std::function<StoredValue(const StoredValue* before, const StoredValue& theirs, const StoredValue& mine)>;
    /// The rule for one key, for every run from now on. A key that has none keeps this run's value.
    static void SetMerge(std::string key, Merge merge);
    /// A rule for counts: what this run added or took away since is added to what the file holds, never below `floor`.
    /// Where this run had no value, it counts from `fresh`.
    static Merge AddUp(int fresh, int floor);

    /// Goes up each time the values were replaced from the file after start-up, so that what keeps a copy of some
    /// can tell that it is out of date.
    static int Revision();
};
