/*
 * Measures and cuts UTF-8 text with ICU, without splitting a visible character. The text is first
 * divided into characters by byte offset, and whole characters are then kept while their UTF-16
 * units fit.
 */
#include "engine/core/Characters.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Engine::Characters {
namespace {

// ICU allocates the text object when it is opened with a null first argument, and `utext_close`
// releases it.
struct CloseText {
    void operator()(UText* text) const { utext_close(text); }
};

/// The byte after each character, in order. Without the break rules each code point counts as one.
std::vector<std::size_t> Ends(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, CloseText> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    // The root locale keeps the breaks independent of the user's language. ICU calls do nothing
    // once `status` holds a failure, so one test afterwards covers both openings.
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
        // Code points above U+FFFF take two units and the rest one, so "a" followed by a simple
        // emoji counts 3.
        units += code < 0 ? 1 : U16_LENGTH(code);  // a byte that starts no character reads as U+FFFD
    }
    return units;
}

std::string_view FittingStart(std::string_view text, std::size_t units) {
    std::size_t kept = 0;
    for (const std::size_t end : Ends(text)) {
        const std::size_t size = Utf16Length(text.substr(kept, end - kept));
        // Testing before subtracting keeps the unsigned `units` from wrapping. With 4 units, "a"
        // and two simple emoji keep "a" and the first emoji: 1 and 2 are used, and the last unit
        // cannot hold the second.
        if (size > units) break;
        units -= size;
        kept = end;
    }
    return text.substr(0, kept);
}

}  // namespace Engine::Characters
