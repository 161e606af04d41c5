#include "engine/store/store.h"

#include <optional>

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
    int Revision() const { return _revision; }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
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
            if (!_unsaved.empty()) _file->Write(_unsaved);
            _unsaved.clear();
            _failing = false;
        } catch (const StoreFile::Error& error) {
            WarnOfFailure(error);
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
    std::filesystem::path _damagedCopy;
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
    return PerRun<StoreSystem>().Get(key, fallback);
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
