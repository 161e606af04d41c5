/*
 * Searches, splits and decorates text, returning new strings and leaving the input as it was.
 * Format is built on Split, and the colour and size helpers all end in Coloring or Resize, which
 * insert the text unescaped, so markup can be nested.
 */
#include "framework/utility/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/random.h"

namespace StringExtensions {

bool AnyEqual(std::string_view self, const std::vector<std::string>& targets) {
    return std::ranges::find(targets, self) != targets.end();
}

std::vector<std::string> Split(std::string_view self, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator skips the loop and gives the whole text as one part; otherwise find would
    // match at 0 without end.
    for (size_t end; !separator.empty() && (end = self.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(self.substr(0, end));
        self.remove_prefix(end + separator.size());
    }
    parts.emplace_back(self);
    return parts;
}

int CountOf(std::string_view self, const std::vector<std::string>& strArray) {
    int count = 0;
    for (const std::string& sought : strArray) {
        // Stepping by one character lets matches overlap: "aa" is found twice in "aaa". A failed
        // find returns npos, which is never below the size.
        for (size_t at = self.find(sought); at < self.size(); at = self.find(sought, at + 1)) ++count;
    }
    return count;
}

std::string Format(std::string_view format, std::string_view value) {
    // "x{0}y{0}" splits into "x", "y" and "", and joining with "1" gives "x1y1".
    return fmt::to_string(fmt::join(Split(format, "{0}"), value));
}

std::string Coloring(std::string_view str, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, str);
}

std::string Red(std::string_view str) {
    return Coloring(str, "red");
}

std::string Green(std::string_view str) {
    return Coloring(str, "green");
}

std::string Blue(std::string_view str) {
    return Coloring(str, "blue");
}

std::string Resize(std::string_view str, int size) {
    return fmt::format("<size={}>{}</size>", size, str);
}

std::string Small(std::string_view str) {
    return Resize(str, 9);
}

std::string Medium(std::string_view str) {
    return Resize(str, 11);
}

std::string Large(std::string_view str) {
    return Resize(str, 16);
}

std::string Bold(std::string_view str) {
    return fmt::format("<b>{}</b>", str);
}

std::string Italic(std::string_view str) {
    return fmt::format("<i>{}</i>", str);
}

}  // namespace StringExtensions

std::string StringUtility::GenerateRandomString(int length) {
    // The range's end is exclusive, hence 'z' + 1. A length of zero or less gives an empty text.
    RandomStream random = Random::Branch();
    std::string text;
    while (std::ssize(text) < length) text += static_cast<char>(random.Range('a', 'z' + 1));
    return text;
}
