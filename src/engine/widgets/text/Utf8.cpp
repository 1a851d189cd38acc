/*
 * Converts between UTF-8 and UTF-32 one character at a time. `Decode` calls `Pop` until the text
 * is empty, and `Encode` writes the bytes back; both lean on `firstOfLength`, `Pop` to refuse
 * overlong forms and `Encode` to pick the length.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

/// The first character that needs one, two, three and four bytes.
constexpr char32_t firstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

}  // namespace

char32_t Pop(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The lead's leading ones count the whole sequence: 0xe2 has three, so two bytes follow. A
    // stray continuation byte has one, which gives 0 and is refused.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (trailing < 1 || trailing > 3 || trailing > text.size()) return replacement;
    char32_t code = lead & (0x3f >> trailing);
    for (const char byte : text.substr(0, trailing)) {
        // Only the lead is gone by now, so the next call resumes at the byte right after it.
        if ((byte & 0xc0) != 0x80) return replacement;
        code = code << 6 | (byte & 0x3f);
    }
    text.remove_prefix(trailing);
    return code >= firstOfLength[trailing] && IsCharacter(code) ? code : replacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Pop(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        int trailing = 3;
        while (code < firstOfLength[trailing]) --trailing;
        // The cast keeps the low byte: for U+20AC, 0xff80 >> 2 ends in 0xe0, and with 0x20ac >> 12
        // = 2 the lead is 0xe2.
        text += static_cast<char>((trailing ? 0xff80 >> trailing : 0) | code >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
    }
    return text;
}

}  // namespace Engine::Utf8
