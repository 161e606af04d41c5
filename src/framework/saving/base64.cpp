/*
 * Both directions shift their input into a 32-bit buffer and take finished groups from its low
 * end; used bits stay above them until a mask or a cast drops them.
 */
#include "framework/saving/base64.h"

#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (char byte : bytes) {
        bits = bits << 8 | static_cast<uint8_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // Left-over bits are filled with zeros on the right: the single byte "M" (01001101) gives "T"
    // and leaves 01, which becomes 010000, so the text is "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are removed, so a third is left for the alphabet search to reject.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (char letter : text) {
        const size_t value = kAlphabet.find(letter);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}
