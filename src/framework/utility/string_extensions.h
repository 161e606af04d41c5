#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text helpers. Every comparison is exact.
namespace StringExtensions {

bool AnyEqual(std::string_view self, const std::vector<std::string>& targets);
/// Empty parts are kept, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view self, std::string_view separator);
/// How often the texts occur in all, overlaps included.
int CountOf(std::string_view self, const std::vector<std::string>& strArray);
/// Puts `value` in place of every "{0}". The format comes from data, so nothing else in it has a meaning.
std::string Format(std::string_view format, std::string_view value);

inline bool ContainsFormatInFront(std::string_view self, std::string_view format) {
    return self.starts_with(format);
}
inline bool IsNullOrEmpty(std::string_view self) {
    return self.empty();
}

// Rich-text markup.
std::string Coloring(std::string_view str, std::string_view color);
std::string Red(std::string_view str);
std::string Green(std::string_view str);
std::string Blue(std::string_view str);
std::string Resize(std::string_view str, int size);
std::string Small(std::string_view str);
std::string Medium(std::string_view str);
std::string Large(std::string_view str);
std::string Bold(std::string_view str);
std::string Italic(std::string_view str);

}  // namespace StringExtensions

/// Makes texts.
namespace StringUtility {

/// Lower-case letters.
std::string GenerateRandomString(int length);

}  // namespace StringUtility
