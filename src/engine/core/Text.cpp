#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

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
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace Engine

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

    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (trailing < 1 || trailing > 3 || trailing > text.size()) return replacement;
    char32_t code = lead & (0x3f >> trailing);
    for (const char byte : text.substr(0, trailing)) {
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
        text += static_cast<char>((trailing ? 0xff80 >> trailing : 0) | code >> 6 * trailing);
        while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
    }
    return text;
}

}  // namespace Engine::Utf8

namespace Engine::Characters {
namespace {

struct CloseText {
    void operator()(UText* text) const { utext_close(text); }
};

/// The byte after each character, in order. Without the break rules each code point counts as one.
std::vector<std::size_t> Ends(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, CloseText> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status)) breaks->setText(utf8.get(), status);

    std::vector<std::size_t> ends;
    if (U_SUCCESS(status)) {
        // On a UTF-8 text ICU's positions are byte offsets.
        for (std::int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next())
            ends.push_back(static_cast<std::size_t>(end));
        return ends;
    }
    for (std::int32_t end = 0, length = static_cast<std::int32_t>(text.size()); end < length;) {
        U8_FWD_1(text.data(), end, length);
        ends.push_back(static_cast<std::size_t>(end));
    }
    return ends;
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::int32_t next = 0, length = static_cast<std::int32_t>(text.size()); next < length;) {
        UChar32 code;
        U8_NEXT(text.data(), next, length, code);
        units += code < 0 ? 1 : U16_LENGTH(code);  // a byte that starts no character reads as U+FFFD
    }
    return units;
}

std::string_view FittingStart(std::string_view text, std::size_t units) {
    std::size_t kept = 0;
    for (const std::size_t end : Ends(text)) {
        const std::size_t size = Utf16Length(text.substr(kept, end - kept));
        if (size > units) break;
        units -= size;
        kept = end;
    }
    return text.substr(0, kept);
}

}  // namespace Engine::Characters
