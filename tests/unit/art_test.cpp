// The generated artwork, read back from the files the resource script binds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "forms/surface.h"

namespace {

std::vector<std::uint8_t> readAsset(const std::string& name) {
    std::ifstream in(std::string(GLIMMERACK_ASSETS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned le16(const std::vector<std::uint8_t>& b, size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

constexpr forms::Colour kCutAway = forms::RGB(9, 49, 15);
constexpr forms::Colour kKey = 0x00FF00FF;

TEST(ArtTest, TreePictureKeepsItsFrameAndCutAwayRule) {
    const forms::Surface tree = forms::decodeBitmap(readAsset("tree.bmp"));
    ASSERT_EQ(tree.width(), 397);
    ASSERT_EQ(tree.height(), 519);
    EXPECT_EQ(tree.pixel(0, 0), kCutAway);
    int left = tree.width(), right = -1, top = tree.height(), bottom = -1, count = 0;
    for (int y = 0; y < tree.height(); ++y)
        for (int x = 0; x < tree.width(); ++x) {
            if (tree.pixel(x, y) == kCutAway) continue;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // The first and last columns and rows 0 to 30 hold no tree; the tree stays in its box.
    EXPECT_GE(left, 38);
    EXPECT_LE(right, 358);
    EXPECT_GE(top, 31);
    EXPECT_LE(bottom, 518);
    // A real tree, not an empty or nearly empty picture: it fills a good part of its box.
    EXPECT_GT(count, (358 - 38 + 1) * (518 - 31 + 1) / 3);
}

TEST(ArtTest, SmallPicturesHaveTheirSizesAndTransparency) {
    struct Case {
        const char* file;
        int width, height;
        bool keyed;
    };
    for (const Case& c : {Case{"music.bmp", 17, 23, true}, Case{"tb_close.bmp", 20, 20, true},
                          Case{"tb_options.bmp", 20, 20, false}, Case{"tb_melody.bmp", 20, 20, true},
                          Case{"opt_close.bmp", 20, 20, true}}) {
        SCOPED_TRACE(c.file);
        const forms::Surface s = forms::decodeBitmap(readAsset(c.file));
        ASSERT_EQ(s.width(), c.width);
        ASSERT_EQ(s.height(), c.height);
        int keyed = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) keyed += s.pixel(x, y) == kKey;
        if (c.keyed) {
            for (auto [x, y] : {std::pair{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}})
                EXPECT_EQ(s.pixel(x, y), kKey) << x << "," << y;
            // Something shows: the picture is not all see-through.
            EXPECT_LT(keyed, c.width * c.height / 2);
        } else {
            EXPECT_EQ(keyed, 0);
        }
    }
}

TEST(ArtTest, IconAndCursorsHaveWellFormedHeaders) {
    struct Case {
        const char* file;
        unsigned type, bitsPerPixel, hotX, hotY;
    };
    for (const Case& c : {Case{"glimmerack.ico", 1, 24, 0, 0}, Case{"tree.cur", 2, 4, 16, 14},
                          Case{"music.cur", 2, 24, 0, 0}, Case{"hand.cur", 2, 24, 0, 0}}) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> b = readAsset(c.file);
        ASSERT_GE(b.size(), 22u + 40u);
        // ICONDIR: reserved, type, one image.
        EXPECT_EQ(le16(b, 0), 0u);
        EXPECT_EQ(le16(b, 2), c.type);
        EXPECT_EQ(le16(b, 4), 1u);
        // ICONDIRENTRY: 32 x 32, palette size, then planes and depth (icon) or the hot spot (cursor).
        EXPECT_EQ(b[6], 32);
        EXPECT_EQ(b[7], 32);
        EXPECT_EQ(b[8], c.bitsPerPixel == 4 ? 16 : 0);
        if (c.type == 1) {
            EXPECT_EQ(le16(b, 10), 1u);
            EXPECT_EQ(le16(b, 12), c.bitsPerPixel);
        } else {
            EXPECT_EQ(le16(b, 10), c.hotX);
            EXPECT_EQ(le16(b, 12), c.hotY);
        }
        EXPECT_EQ(le32(b, 14), b.size() - 22);
        ASSERT_EQ(le32(b, 18), 22u);
        // BITMAPINFOHEADER with the doubled height, then palette, colour bits and AND mask.
        EXPECT_EQ(le32(b, 22), 40u);
        EXPECT_EQ(le32(b, 26), 32u);
        EXPECT_EQ(le32(b, 30), 64u);
        EXPECT_EQ(le16(b, 36), c.bitsPerPixel);
        EXPECT_EQ(le32(b, 38), 0u);
        const size_t palette = c.bitsPerPixel == 4 ? 16 * 4 : 0;
        const size_t colourBits = 32 * 32 * c.bitsPerPixel / 8, mask = 32 * 4;
        ASSERT_EQ(b.size(), 22 + 40 + palette + colourBits + mask);
        // The mask has both see-through and shown pixels.
        int clear = 0;
        for (size_t i = b.size() - mask; i < b.size(); ++i)
            for (int bit = 0; bit < 8; ++bit) clear += (b[i] >> bit) & 1;
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, 32 * 32);
    }
}

}  // namespace
