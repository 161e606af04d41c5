#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/store/store.h"

struct sqlite3;

/// The settings store's database on disk. Every failure is a StoreFile::Error.
class StoreFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}
        /// The file's contents are at fault, not the folder, the disk or another process.
        bool isDamage;
    };

    /// How long a statement waits, by default, for a second copy of the game that is in the middle of saving.
    static constexpr std::chrono::milliseconds kLockWait{100};

    /// Opens the file, making it and its folder when they are not there.
    explicit StoreFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait = kLockWait);

    /// How long each statement from now on waits for another process's lock before it fails.
    void SetLockWait(std::chrono::milliseconds lockWait);

    StoredValues ReadAll();
    /// One transaction: all of the values reach the disk, or none does.
    void Write(const StoredValues& values);
    /// What to write under a key, from what the file holds there (none if the key is absent) and the value asked for.
    using Resolve =
        std::function<StoredValue(const std::string& key, const StoredValue* held, const StoredValue& value)>;
    /// The same, each value resolved against what the file holds in that same transaction, so that no other process
    /// writes between the reading and the writing.
    void Write(const StoredValues& values, const Resolve& resolve);

    /// Renames a file to a name that is not yet taken, and returns that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);
    /// Copies the open file, byte for byte, to a name that is not yet taken beside it, and returns that name. Nobody
    /// writes to it meanwhile.
    std::filesystem::path CopyAside(const std::filesystem::path& file);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
