/*
 * Turns text between UTF-8, code points and UTF-16, and cuts it where the player sees a character
 * end. `Pop` is the one decoder: `Decode`, `Utf16Length` and `FittingStart` all go through it, so
 * they agree on how malformed bytes count. `Starts` finds boundaries in code points, reading ICU's
 * UTF-16 positions back through `Utf16::Text`, and `FittingStart` carries them on to bytes. The
 * ICU iterator is shared between calls; the ASCII helpers keep no state.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include <unicode/ubrk.h>

#include "engine/core/Owned.h"

namespace Engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of nothing but blanks ends here, so the search from the back below always finds
    // something.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Parsing must reach the end, so "12px" is refused rather than read as 12. Empty text, a
    // leading plus and a number too large for an `int` give nothing too.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace Engine

namespace Engine::Utf8 {
namespace {

/// The first character that needs one, two, three and four bytes.
constexpr char32_t firstOfLength[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

// The lead byte sets the length and the range of the second byte, which leaves out long forms, surrogates and what
// lies beyond U+10FFFF.
char32_t Pop(std::string_view& text) {
    // Plain `char` may be signed, which would spoil the comparisons with 0x80 and above.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    std::size_t length = 1;
    unsigned low = 0x80, high = 0xbf;
    char32_t code = lead;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : low;
        high = lead == 0xed ? 0x9f : high;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high;
    } else if (lead >= 0x80) {
        // A stray trailing byte, or a lead that no character can have, keeps the length 1 and so
        // costs one byte.
        code = replacement;
    }
    std::size_t taken = 1;
    // The narrowed range holds for the second byte only; the loop's step widens it again for the
    // rest.
    for (; taken < length && taken < text.size(); ++taken, low = 0x80, high = 0xbf) {
        if (byte(taken) < low || byte(taken) > high) break;
        code = code << 6 | (byte(taken) & 0x3f);
    }
    text.remove_prefix(taken);
    // Stopping early drops just the bytes that fitted: e2 82 41 gives one `replacement` for the
    // first two and leaves the 41 to be read as "A". The full e2 82 ac gives U+20AC.
    return taken == length ? code : replacement;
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
        // The shifted mask sets one leading bit for each byte of the character, and the cast drops
        // what lies above the low byte. U+00E9 has one trailing byte: c0 | 3 gives c3, then 80 |
        // 29 gives a9.
        text += static_cast<char>((trailing ? 0xff80 >> trailing : 0) | code >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
    }
    return text;
}

std::string WithoutControls(std::string_view text) {
    std::u32string characters = Decode(text);
    std::erase_if(characters, Characters::IsControl);
    return Encode(characters);
}

}  // namespace Engine::Utf8

namespace Engine::Utf16 {

Text::Text(std::u32string_view characters) {
    units.reserve(characters.size());
    unitOf.reserve(characters.size() + 1);
    characterOf.reserve(characters.size() + 1);
    for (const char32_t code : characters) {
        unitOf.push_back(static_cast<int>(units.size()));
        if (code > 0xffff) {
            // 0xd7c0 is 0xd800 less 0x10000 >> 10, which takes off the offset of the pair in the
            // same sum. U+1F600 becomes d83d de00.
            units += static_cast<char16_t>(0xd7c0 + (code >> 10));
            units += static_cast<char16_t>(0xdc00 | (code & 0x3ff));
        } else {
            units += static_cast<char16_t>(code);
        }
        // Grows by the one or two units just added, so both halves of a pair lead back to the same
        // character.
        characterOf.resize(units.size(), static_cast<int>(unitOf.size() - 1));
    }
    // The end entries let a boundary after the last character be looked up like the others.
    unitOf.push_back(static_cast<int>(units.size()));
    characterOf.push_back(static_cast<int>(characters.size()));
}

}  // namespace Engine::Utf16

namespace Engine::Characters {
namespace {

std::size_t Utf16Units(char32_t code) { return code > 0xffff ? 2 : 1; }

}  // namespace

// ICU's break iterator is opened once for the run, since opening one reads its rules afresh.
std::vector<int> Starts(std::u32string_view text) {
    std::vector<int> starts;
    starts.reserve(text.size() + 1);
    const auto eachAlone = [&] {
        // A carriage return and its line feed share one start: "a\r\nb" gives {0, 1, 3, 4}. Empty
        // text gives {0}.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (i == 0 || text[i - 1] != '\r' || text[i] != '\n') starts.push_back(static_cast<int>(i));
        starts.push_back(static_cast<int>(text.size()));
    };
    // Below the combining marks every character stands alone, but for a line feed after a carriage return.
    if (std::ranges::all_of(text, [](char32_t code) { return code < 0x300; })) {
        eachAlone();
        return starts;
    }

    const Utf16::Text units(text);
    UErrorCode status = U_ZERO_ERROR;
    // The iterator outlives the call but refers to this call's `units`, so each call must set its
    // own text before walking.
    static const Owned<UBreakIterator, ubrk_close> iterator(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (iterator)
        ubrk_setText(iterator.get(), units.units.data(), static_cast<std::int32_t>(units.units.size()), &status);
    // Without ICU, marks and joined emoji count as separate characters, but the result keeps its
    // form.
    if (!iterator || U_FAILURE(status))
        eachAlone();
    else
        for (std::int32_t at = ubrk_first(iterator.get()); at != UBRK_DONE; at = ubrk_next(iterator.get()))
            starts.push_back(units.characterOf[at]);
    return starts;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += Utf16Units(Utf8::Pop(text));
    return units;
}

std::string_view FittingStart(std::string_view text, std::size_t units) {
    std::u32string characters;
    std::vector<std::size_t> byteOf;  // by character, and one past the last
    characters.reserve(text.size());
    byteOf.reserve(text.size() + 1);
    for (std::string_view rest = text; !rest.empty();) {
        byteOf.push_back(text.size() - rest.size());
        characters += Utf8::Pop(rest);
    }
    byteOf.push_back(text.size());

    const std::vector<int> starts = Starts(characters);
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        std::size_t size = 0;
        for (int c = starts[i]; c < starts[i + 1]; ++c) size += Utf16Units(characters[c]);
        // The walk ends at the first character that does not fit, even if a later one would. With
        // 3 units, "ab" and an emoji of two units give "ab", as only 1 unit is left.
        if (size > units) break;
        units -= size;
        kept = starts[i + 1];
    }
    // The cut is made in the original bytes, so malformed ones within the kept part come back
    // unchanged.
    return text.substr(0, byteOf[kept]);
}

}  // namespace Engine::Characters
