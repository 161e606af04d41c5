#include "engine/store/store.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/store/store_file.h"

namespace {

class StoreSystem final : public System {
public:
    StoreSystem() {
        if (Engine::Options().saveFolder.empty()) return;
        _path = std::filesystem::path(Engine::Options().saveFolder) / Store::kFileName;
        try {
            OpenOrStartFresh();
        } catch (const StoreFile::Error& error) {
            _file.reset();
            WarnOfFailure(error);
        }
    }

    void EndFrame() override {
        if (_changed) Commit();
    }
    void Suspended() override { Commit(); }

    bool Has(std::string_view key) const { return _values.contains(key); }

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
    void Open() { _values = _file.emplace(_path).ReadAll(); }

    void OpenOrStartFresh() try { Open(); } catch (const StoreFile::Error& error) {
        if (!error.isDamage) throw;
        _file.reset();
        const std::filesystem::path aside = StoreFile::MoveAside(_path);
        Log::Warning("The saved game is damaged ({}). It was moved to {}, and the game starts fresh.", error.what(),
                     aside.string());
        Open();
    }

    /// What cannot be written stays unsaved and goes with the next commit, so the file always holds a whole frame.
    void Commit() {
        _changed = false;
        if (!_file || _unsaved.empty()) return;
        try {
            _file->Write(_unsaved);
            _unsaved.clear();
            _warned = false;
        } catch (const StoreFile::Error& error) {
            WarnOfFailure(error);
        }
    }

    void WarnOfFailure(const StoreFile::Error& error) {
        if (std::exchange(_warned, true)) return;
        Log::Warning("Progress cannot be saved to {} ({}). The game plays on without saving.", _path.string(),
                     error.what());
    }

    std::filesystem::path _path;
    std::optional<StoreFile> _file;
    StoredValues _values;
    StoredValues _unsaved;
    bool _changed = false;
    bool _warned = false;
};

REGISTER_SYSTEM(StoreSystem, SystemOrder::Store)

}  // namespace

bool Store::Has(std::string_view key) {
    return PerRun<StoreSystem>().Has(key);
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
