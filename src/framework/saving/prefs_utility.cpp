/*
 * Maps each type to one of the store's integer, float or string entries. Integers, floats and
 * strings go straight through; the rest become text: flags, doubles, dates as the decimal of their
 * binary form, and collections as Base64 of an NRBF stream. Doubles, dates and collections are
 * read back through one shared helper, which takes a parser for the type and picks between the
 * value and the default.
 */
#include "framework/saving/prefs_utility.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "framework/saving/base64.h"

namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12x" gives nothing rather than 12, and so does a number
    // out of range.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<DateTime> ParseDate(const std::string& text) {
    const std::optional<int64_t> binary = ParseNumber<int64_t>(text);
    return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

template <class T, class Parse>
T LoadParsed(std::string_view key, const T& defaultValue, Parse parse) {
    // A missing key is normal and returns the default without a warning; only a present but
    // unreadable value logs one.
    if (!Store::Has(key)) return defaultValue;
    const std::optional<T> value = parse(Store::GetString(key));
    if (!value) Log::Warning("The saved value of {} is malformed, so the default is used.", key);
    return value.value_or(defaultValue);
}

}  // namespace

void PrefsUtility::Save(std::string_view key, int value) {
    Store::SetInt(key, value);
}

void PrefsUtility::Save(std::string_view key, float value) {
    Store::SetFloat(key, value);
}

void PrefsUtility::Save(std::string_view key, const std::string& value) {
    Store::SetString(key, value);
}

void PrefsUtility::Save(std::string_view key, bool value) {
    Store::SetString(key, value ? std::string(key) : "");
}

void PrefsUtility::Save(std::string_view key, double value) {
    // The shortest decimal that reads back as the same double: 0.1 is kept as "0.1".
    Store::SetString(key, fmt::format("{}", value));
}

void PrefsUtility::Save(std::string_view key, DateTime value) {
    Store::SetString(key, std::to_string(value.ToBinary()));
}

int PrefsUtility::Load(std::string_view key, int defaultValue) {
    return Store::GetInt(key, defaultValue);
}

float PrefsUtility::Load(std::string_view key, float defaultValue) {
    return Store::GetFloat(key, defaultValue);
}

std::string PrefsUtility::Load(std::string_view key, const std::string& defaultValue) {
    return Store::GetString(key, defaultValue);
}

bool PrefsUtility::Load(std::string_view key, bool defaultValue) {
    // Any text that is not empty counts as true; it is not compared with the key.
    return Store::Has(key) ? !Store::GetString(key).empty() : defaultValue;
}

double PrefsUtility::Load(std::string_view key, double defaultValue) {
    return LoadParsed(key, defaultValue, ParseNumber<double>);
}

DateTime PrefsUtility::Load(std::string_view key, DateTime defaultValue) {
    return LoadParsed(key, defaultValue, ParseDate);
}

std::string PrefsUtility::Serialize(const Nrbf::List& list) {
    return Base64::Encode(Nrbf::WriteList(list));
}

std::string PrefsUtility::Serialize(const Nrbf::Dictionary& dictionary) {
    return Base64::Encode(Nrbf::WriteDictionary(dictionary));
}

std::optional<Nrbf::List> PrefsUtility::Deserialize(std::string_view text, const Nrbf::List& like) {
    const std::optional<Nrbf::List> list = Nrbf::ReadList(Base64::Decode(text).value_or(""));
    // LoadList() calls std::get for the type it expects, which would throw if another kind of list
    // got through.
    return list && list->index() == like.index() ? list : std::nullopt;
}

std::optional<Nrbf::Dictionary> PrefsUtility::Deserialize(std::string_view text, const Nrbf::Dictionary& like) {
    const std::optional<Nrbf::Dictionary> read = Nrbf::ReadDictionary(Base64::Decode(text).value_or(""));
    const bool isAlike = read && read->keys.index() == like.keys.index() && read->values.index() == like.values.index();
    return isAlike ? read : std::nullopt;
}

Nrbf::List PrefsUtility::LoadLike(std::string_view key, const Nrbf::List& empty) {
    // `empty` has two jobs: its item type is what the text must match, and it is the result when
    // the text does not.
    return LoadParsed(key, empty, [&](const std::string& text) { return Deserialize(text, empty); });
}

Nrbf::Dictionary PrefsUtility::LoadLike(std::string_view key, const Nrbf::Dictionary& empty) {
    return LoadParsed(key, empty, [&](const std::string& text) { return Deserialize(text, empty); });
}
