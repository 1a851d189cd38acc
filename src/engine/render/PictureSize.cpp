/*
 * Reads a picture's width and height from the first bytes of a PNG, JPEG or WebP file, without
 * unpacking it. The leading signature picks the reader, and Of turns a side of zero or less into
 * no answer.
 */
#include "engine/render/PictureSize.h"

#include <cstdint>

namespace Engine {
namespace {

// Bytes past the end read as zero, which no format accepts as a size.
std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    // Without the cast, a signed char of 0xff would widen to 0xffffffff and match no marker.
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

int BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | Byte(bytes, at + i);
    // Four bytes with the top bit set come out negative here, which Of rejects.
    return static_cast<int>(value);
}

int LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= Byte(bytes, at + i) << 8 * i;
    return static_cast<int>(value);
}

PictureSize OfJpeg(std::string_view bytes) {
    for (std::size_t at = 2; Byte(bytes, at) == 0xff;) {
        const std::uint32_t marker = Byte(bytes, at + 1);
        // Markers c0 to cf start a frame, except for these three. The frame holds its height
        // before its width.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // A segment's length counts its own two bytes but not the marker: a length of 16 at offset
        // 2 leads to offset 20. A repeated ff is padding.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

PictureSize OfWebp(std::string_view bytes) {
    constexpr int fourteenBits = 0x3fff;
    // Needs at least 12 bytes, or substr throws; the caller's match of WEBP at 8 ensures them.
    const std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8X") return {LittleEndian(bytes, 24, 3) + 1, LittleEndian(bytes, 27, 3) + 1};
    if (chunk == "VP8 ") return {LittleEndian(bytes, 26, 2) & fourteenBits, LittleEndian(bytes, 28, 2) & fourteenBits};
    if (chunk != "VP8L") return {};
    // Each side is stored less one: 802915 is 49 * 16384 + 99, a picture of 100 by 50.
    const int packed = LittleEndian(bytes, 21, 4);
    return {(packed & fourteenBits) + 1, (packed >> 14 & fourteenBits) + 1};
}

PictureSize OfAnyFormat(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xff\xd8")) return OfJpeg(bytes);
    if (bytes.starts_with("RIFF") && bytes.find("WEBP", 8) == 8) return OfWebp(bytes);
    return {};
}

}  // namespace

std::optional<PictureSize> PictureSize::Of(std::string_view bytes) {
    const PictureSize size = OfAnyFormat(bytes);
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

}  // namespace Engine
