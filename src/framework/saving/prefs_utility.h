#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/saving/date_time.h"
#include "framework/saving/nrbf.h"

/// The formats in which typed values lie in the settings store. A malformed value logs a warning and reads as the
/// default. Lists and dictionaries hold integers, floats or strings.
class PrefsUtility {
public:
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);
    static void Save(std::string_view key, const std::string& value);
    static void Save(std::string_view key, const char* value) { Save(key, std::string(value)); }
    /// The key itself for true, and the empty string for false.
    static void Save(std::string_view key, bool value);
    /// A decimal number, kept as its text.
    static void Save(std::string_view key, double value);
    static void Save(std::string_view key, DateTime value);

    static int Load(std::string_view key, int defaultValue);
    static float Load(std::string_view key, float defaultValue);
    static std::string Load(std::string_view key, const std::string& defaultValue);
    static std::string Load(std::string_view key, const char* defaultValue) {
        return Load(key, std::string(defaultValue));
    }
    static bool Load(std::string_view key, bool defaultValue);
    static double Load(std::string_view key, double defaultValue);
    static DateTime Load(std::string_view key, DateTime defaultValue);

    template <class T>
    static void SaveList(std::string_view key, const std::vector<T>& list) {
        Save(key, Serialize(Nrbf::List(list)));
    }

    template <class Key, class Value>
    static void SaveDict(std::string_view key, const std::map<Key, Value>& dictionary) {
        std::vector<Key> keys;
        std::vector<Value> values;
        for (const auto& entry : dictionary) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
        Save(key, Serialize(Nrbf::Dictionary{keys, values}));
    }

    template <class T>
    static std::vector<T> LoadList(std::string_view key) {
        return std::get<std::vector<T>>(LoadLike(key, Nrbf::List(std::vector<T>())));
    }

    template <class Key, class Value>
    static std::map<Key, Value> LoadDict(std::string_view key) {
        const Nrbf::Dictionary stored = LoadLike(key, Nrbf::Dictionary{std::vector<Key>(), std::vector<Value>()});
        const auto& keys = std::get<std::vector<Key>>(stored.keys);
        const auto& values = std::get<std::vector<Value>>(stored.values);
        std::map<Key, Value> dictionary;
        for (size_t index = 0; index < keys.size(); ++index) dictionary[keys[index]] = values[index];
        return dictionary;
    }

    static std::string Serialize(const Nrbf::List& list);
    static std::string Serialize(const Nrbf::Dictionary& dictionary);
    /// None unless the text holds a value with the same kinds of items as `like`.
    static std::optional<Nrbf::List> Deserialize(std::string_view text, const Nrbf::List& like);
    static std::optional<Nrbf::Dictionary> Deserialize(std::string_view text, const Nrbf::Dictionary& like);

private:
    static Nrbf::List LoadLike(std::string_view key, const Nrbf::List& empty);
    static Nrbf::Dictionary LoadLike(std::string_view key, const Nrbf::Dictionary& empty);
};
