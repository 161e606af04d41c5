#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

[[noreturn]] void Fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // The statements here are fixed, so a plain error or a broken constraint means that the table is not ours.
    const bool isDamage =
        code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT;
    throw StoreFile::Error(sqlite3_errmsg(database), isDamage);
}

class Statement {
public:
    Statement(sqlite3* database, const char* text) : _database(database) {
        if (sqlite3_prepare_v2(database, text, -1, &_handle, nullptr) != SQLITE_OK) Fail(database);
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True when it stopped at a row.
    bool Step() {
        const int result = sqlite3_step(_handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(_database);
        return result == SQLITE_ROW;
    }

    void Bind(int place, int value) { sqlite3_bind_int(_handle, place, value); }
    void Bind(int place, float value) { sqlite3_bind_double(_handle, place, value); }
    void Bind(int place, const std::string& value) {
        sqlite3_bind_text(_handle, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_handle, column))) : "";
    }

    StoredValue Value(int column) {
        switch (sqlite3_column_type(_handle, column)) {
            // Another program may have written a number that an int cannot hold: it reads as the nearest one.
            case SQLITE_INTEGER:
                return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(_handle, column),
                                                                  std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max()));
            // And a real that a float cannot hold, as the largest one.
            case SQLITE_FLOAT: {
                constexpr double kLargest = std::numeric_limits<float>::max();
                return static_cast<float>(std::clamp(sqlite3_column_double(_handle, column), -kLargest, kLargest));
            }
            default: return Text(column);
        }
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _handle = nullptr;
};

/// The first name of the file's own with a number after it that is not taken yet.
std::filesystem::path FreeNameBeside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = file.string() + ".damaged-" + std::to_string(number);
    }
    return aside;
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
    : _database(nullptr, sqlite3_close) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw Error(error.message(), false);

    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    if (result != SQLITE_OK) Fail(database);
    SetLockWait(lockWait);

    if (Statement check(database, "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw Error(check.Text(0), true);
    }
    Statement(database, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID").Step();
}

void StoreFile::SetLockWait(std::chrono::milliseconds lockWait) {
    sqlite3_busy_timeout(_database.get(), static_cast<int>(lockWait.count()));
}

StoredValues StoreFile::ReadAll() {
    StoredValues values;
    for (Statement rows(_database.get(), "SELECT key, value FROM settings"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    return values;
}

void StoreFile::Write(const StoredValues& values) {
    Write(values, [](const std::string&, const StoredValue*, const StoredValue& value) { return value; });
}

void StoreFile::Write(const StoredValues& values, const Resolve& resolve) try {
    // Taking the write lock before reading keeps every other writer out until the commit.
    Statement(_database.get(), "BEGIN IMMEDIATE").Step();
    for (const auto& [key, value] : values) {
        std::optional<StoredValue> held;
        {
            Statement read(_database.get(), "SELECT value FROM settings WHERE key = ?");
            read.Bind(1, key);
            if (read.Step()) held = read.Value(0);
        }
        // Text is bound without a copy, so the value must outlive the statement's step.
        const StoredValue resolved = resolve(key, held ? &*held : nullptr, value);
        Statement insert(_database.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        insert.Bind(1, key);
        std::visit([&](const auto& kept) { insert.Bind(2, kept); }, resolved);
        insert.Step();
    }
    Statement(_database.get(), "COMMIT").Step();
} catch (const Error&) {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
}

std::filesystem::path StoreFile::CopyAside(const std::filesystem::path& file) try {
    // A read transaction that has read something holds off every writer until it ends.
    Statement(_database.get(), "BEGIN").Step();
    Statement(_database.get(), "SELECT count(*) FROM settings").Step();
    const std::filesystem::path aside = FreeNameBeside(file);
    std::error_code error;
    std::filesystem::copy_file(file, aside, error);
    Statement(_database.get(), "COMMIT").Step();
    if (error) throw Error("it cannot be copied: " + error.message(), false);
    return aside;
} catch (const Error&) {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
}

std::filesystem::path StoreFile::MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path aside = FreeNameBeside(file);
    std::filesystem::rename(file, aside, error);
    if (error) throw Error("it is damaged and cannot be moved aside: " + error.message(), false);
    return aside;
}
