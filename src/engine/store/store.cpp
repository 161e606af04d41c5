#include "engine/store/store.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/store/store_file.h"

namespace {

/// How long start-up waits for another process that holds the file locked, before it plays on without it.
constexpr std::chrono::milliseconds kStartLockWait{2000};

/// The same for every run of the process: the game sets it once.
Store::Settle& SettleRule() {
    static Store::Settle rule = Store::KeepTheFile;
    return rule;
}

/// Merge rules by key, the same for every run of the process.
std::map<std::string, Store::Merge, std::less<>>& MergeRules() {
    static std::map<std::string, Store::Merge, std::less<>> rules;
    return rules;
}

int Nearest(double number) {
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::round(number), kLow, kHigh));
}

/// A number spelt in decimal digits, integer or real, with nothing but spaces around it.
std::optional<int> NumberIn(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    // A double holds every int exactly; what it rounds lies far outside an int's range, and clamps anyway.
    double real = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, real, std::chars_format::general);
    if (text.empty() || stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Either too close to 0 for a double, or too far from it.
        if (text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos) return 0;
        return Nearest(text.starts_with('-') ? -HUGE_VAL : HUGE_VAL);
    }
    if (error != std::errc() || !std::isfinite(real)) return std::nullopt;
    return Nearest(real);
}

class StoreSystem final : public System {
public:
    StoreSystem() {
        if (Engine::Options().saveFolder.empty()) return;
        _path = std::filesystem::path(Engine::Options().saveFolder) / Store::kFileName;
        TryToOpen(kStartLockWait);
    }

    void EndFrame() override {
        if (_changed) Commit();
    }
    void Suspended() override { Commit(); }

    bool Has(std::string_view key) const { return _values.contains(key); }
    bool IsFailing() const { return _failing; }
    const std::filesystem::path& DamagedCopy() const { return _damagedCopy; }
    bool IsDamagedInPart() const { return _damagedInPart; }
    int Revision() const { return _revision; }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    int GetInt(std::string_view key, int fallback) {
        const auto found = _values.find(key);
        if (found == _values.end()) return fallback;
        if (const std::optional<int> number = Store::WholeNumber(found->second)) return *number;
        KeepDamagedValue(key);
        return fallback;
    }

    void Set(std::string_view key, const StoredValue& value) {
        if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
        _values[std::string(key)] = value;
        _unsaved[std::string(key)] = value;
        _changed = true;
    }

private:
    /// Opens the file if it is not open yet: at start-up, and again at every commit after a failure to open it.
    bool TryToOpen(std::chrono::milliseconds lockWait) {
        if (_file) return true;
        try {
            OpenOrStartFresh(lockWait);
            _file->SetLockWait(StoreFile::kLockWait);
            return true;
        } catch (const StoreFile::Error& error) {
            _file.reset();
            WarnOfFailure(error);
            return false;
        }
    }

    void Open(std::chrono::milliseconds lockWait) {
        const StoredValues stored = _file.emplace(_path, lockWait).ReadAll();
        _synced = stored;
        if (_values.empty()) {
            _values = stored;
            return;
        }
        // The file could not be read at start-up, and this run has played on from nothing: everything it set is
        // still unsaved. The game's rule chooses between the two; what it keeps that the file lacks is written.
        const StoredValues kept = SettleRule()(stored, _values);
        _values = stored;
        _unsaved.clear();
        for (const auto& [key, value] : kept) {
            if (const auto found = stored.find(key); found == stored.end() || found->second != value) {
                _unsaved[key] = value;
            }
            _values[key] = value;
        }
        ++_revision;
    }

    void OpenOrStartFresh(std::chrono::milliseconds lockWait) try {
        Open(lockWait);
    } catch (const StoreFile::Error& error) {
        if (!error.isDamage) throw;
        _file.reset();
        _damagedCopy = StoreFile::MoveAside(_path);
        Log::Warning("The saved game is damaged ({}). It was moved to {}, and the game starts fresh.", error.what(),
                     _damagedCopy.string());
        Open(lockWait);
    }

    /// What cannot be written stays unsaved and goes with the next commit, so the file always holds a whole frame.
    void Commit() {
        _changed = false;
        if (_path.empty() || !TryToOpen(StoreFile::kLockWait)) return;
        try {
            if (!_unsaved.empty()) {
                _file->Write(_unsaved, [this](const std::string& key, const StoredValue* theirs,
                                              const StoredValue& mine) { return Resolve(key, theirs, mine); });
            }
            for (auto& [key, value] : _unsaved) _synced[key] = std::move(value);
            _unsaved.clear();
            _failing = false;
        } catch (const StoreFile::Error& error) {
            WarnOfFailure(error);
        }
    }

    /// Another copy of the game may be playing on the same folder. Where the file still holds what this run last saw,
    /// this run's value goes in; where the other wrote meanwhile, the key's rule decides. This run plays on with its
    /// own values, from which its later changes are counted.
    StoredValue Resolve(const std::string& key, const StoredValue* theirs, const StoredValue& mine) const {
        const auto seen = _synced.find(key);
        const StoredValue* before = seen == _synced.end() ? nullptr : &seen->second;
        if (!theirs || (before && *before == *theirs)) return mine;
        const auto rule = MergeRules().find(key);
        return rule == MergeRules().end() ? mine : rule->second(before, *theirs, mine);
    }

    /// An integer was asked of a value that holds no number. The save is kept as it is beside it, once, before the
    /// game writes over that value, and the player is told as for a damaged file.
    void KeepDamagedValue(std::string_view key) {
        if (!_damagedKeys.emplace(key).second) return;
        Log::Warning("The saved value of {} is no number. It reads as its default.", key);
        if (!_damagedCopy.empty() || !_file) return;
        try {
            _damagedCopy = _file->CopyAside(_path);
            _damagedInPart = true;
            Log::Warning("A copy of the saved game as it was is at {}.", _damagedCopy.string());
        } catch (const StoreFile::Error& error) {
            Log::Warning("The saved game could not be copied aside ({}).", error.what());
        }
    }

    void WarnOfFailure(const StoreFile::Error& error) {
        if (std::exchange(_failing, true)) return;
        Log::Warning("Progress cannot be saved to {} ({}). The game plays on, and tries again at each save.",
                     _path.string(), error.what());
    }

    std::filesystem::path _path;
    std::optional<StoreFile> _file;
    StoredValues _values;
    StoredValues _unsaved;
    /// What this run held under each key when it last read or wrote the file.
    StoredValues _synced;
    std::filesystem::path _damagedCopy;
    bool _damagedInPart = false;
    std::set<std::string, std::less<>> _damagedKeys;
    int _revision = 0;
    bool _changed = false;
    /// The last attempt to open or to write the file failed.
    bool _failing = false;
};

REGISTER_SYSTEM(StoreSystem, SystemOrder::Store)

}  // namespace

bool Store::Has(std::string_view key) {
    return PerRun<StoreSystem>().Has(key);
}

bool Store::IsFailing() {
    return PerRun<StoreSystem>().IsFailing();
}

std::string Store::DamagedCopy() {
    return PerRun<StoreSystem>().DamagedCopy().string();
}

bool Store::IsDamagedInPart() {
    return PerRun<StoreSystem>().IsDamagedInPart();
}

std::optional<int> Store::WholeNumber(const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) {
        return std::isfinite(*real) ? std::optional(Nearest(*real)) : std::nullopt;
    }
    return NumberIn(std::get<std::string>(value));
}

void Store::SetMerge(std::string key, Merge merge) {
    MergeRules()[std::move(key)] = std::move(merge);
}

Store::Merge Store::AddUp(int fresh, int floor) {
    return [fresh, floor](const StoredValue* before, const StoredValue& theirs, const StoredValue& mine) {
        const std::optional<int> held = WholeNumber(theirs), own = WholeNumber(mine);
        if (!held || !own) return mine;
        const long long from = before ? WholeNumber(*before).value_or(fresh) : fresh;
        const long long sum = static_cast<long long>(*held) + *own - from;
        return StoredValue(static_cast<int>(std::clamp<long long>(sum, floor, std::numeric_limits<int>::max())));
    };
}

int Store::Revision() {
    return PerRun<StoreSystem>().Revision();
}

void Store::SetSettle(Settle settle) {
    SettleRule() = std::move(settle);
}

StoredValues Store::KeepTheFile(const StoredValues& file, const StoredValues& meanwhile) {
    StoredValues kept = file;
    kept.insert(meanwhile.begin(), meanwhile.end());
    return kept;
}

int Store::GetInt(std::string_view key, int fallback) {
    return PerRun<StoreSystem>().GetInt(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) {
    return PerRun<StoreSystem>().Get(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string fallback) {
    return PerRun<StoreSystem>().Get(key, std::move(fallback));
}

void Store::SetInt(std::string_view key, int value) {
    PerRun<StoreSystem>().Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    PerRun<StoreSystem>().Set(key, value);
}

void Store::SetString(std::string_view key, std::string value) {
    PerRun<StoreSystem>().Set(key, std::move(value));
}
