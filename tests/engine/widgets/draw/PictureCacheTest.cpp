/*
 * Checks how a glyph key turns into a 64-bit id: keys at the ends of the ranges must give
 * different ids, and keys beyond them none.
 */
#include "engine/widgets/draw/PictureCache.h"

#include <set>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Key = PictureCache::GlyphKey;

// Each field at either end of its range keeps its own bits; one past an end has no id, and so draws nothing.
TEST(PictureCache, GivesEachGlyphKeyWithinItsRangesItsOwnId) {
    const Key least{0, 0, 0, 0, 0};
    // These ranges take 12, 20, 16, 2 and 14 bits, 64 in all, so no bit is spare and widening one
    // field means narrowing another.
    const Key most{4095, (1 << 20) - 1, 65535, 3, 16383};
    const Key ends[] = {least,
                        most,
                        {4095, 0, 0, 0, 0},
                        {0, (1 << 20) - 1, 0, 0, 0},
                        {0, 0, 65535, 0, 0},
                        {0, 0, 0, 3, 0},
                        {0, 0, 0, 0, 16383},
                        {1, 0, 0, 0, 0},
                        {0, 1, 0, 0, 0},
                        {0, 0, 1, 0, 0},
                        {0, 0, 0, 1, 0},
                        {0, 0, 0, 0, 1}};
    std::set<std::uint64_t> ids;
    for (const Key& key : ends) {
        const auto id = PictureCache::IdOf(key);
        ASSERT_TRUE(id) << key.face << " " << key.glyph << " " << key.size << " " << key.shift << " " << key.outline;
        ids.insert(*id);
    }
    // A set keeps equal ids once, so twelve ids mean that no two of the twelve keys share one.
    EXPECT_EQ(ids.size(), std::size(ends));

    // Packed without a check, a face of 4096 would need a 13th bit, and a -1 would set bits that
    // belong to other fields.
    const Key outside[] = {{4096, 0, 0, 0, 0}, {0, 1 << 20, 0, 0, 0}, {0, 0, 65536, 0, 0},
                           {0, 0, 0, 4, 0},    {0, 0, 0, 0, 16384},   {-1, 0, 0, 0, 0},
                           {0, 0, -1, 0, 0},   {0, 0, 0, -1, 0},      {0, 0, 0, 0, -1}};
    for (const Key& key : outside)
        EXPECT_FALSE(PictureCache::IdOf(key))
            << key.face << " " << key.glyph << " " << key.size << " " << key.shift << " " << key.outline;
}

}  // namespace
}  // namespace Engine
