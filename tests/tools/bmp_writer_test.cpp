/*
 * Checks EncodeBmp byte by byte against the 24-bit uncompressed BMP layout: header fields,
 * blue-green-red pixel order, bottom row first, and rows padded to a multiple of four bytes. It
 * also checks which colours MapsOntoKey treats as the key.
 */
#include <gtest/gtest.h>

#include "bmp.h"
#include "image_test_support.h"

using namespace assetgen;
using imagetest::Le16;
using imagetest::Le32;

// 3x2: three bytes of padding per row, two rows to show the bottom-up order.
TEST(BmpWriter, WritesUncompressed24BitBottomUpRowsPaddedToFourBytes) {
    // Three pixels take 9 bytes, padded to 12, so two rows add 24 bytes to the 54-byte header.
    cImage img(3, 2);
    img.Set(0, 0, cRgb{10, 20, 30});
    img.Set(2, 0, cRgb{1, 2, 3});
    img.Set(1, 1, cRgb{200, 100, 50});  // (0,1) and (2,1) stay the key
    std::vector<uint8_t> b = EncodeBmp(img);

    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le32(b, 2), b.size());
    EXPECT_EQ(Le32(b, 10), 54u);   // pixel data offset
    EXPECT_EQ(Le32(b, 14), 40u);   // BITMAPINFOHEADER
    EXPECT_EQ(Le32(b, 18), 3u);
    EXPECT_EQ(Le32(b, 22), 2u);    // positive height: bottom-up
    EXPECT_EQ(Le16(b, 26), 1);
    EXPECT_EQ(Le16(b, 28), 24);
    EXPECT_EQ(Le32(b, 30), 0u);    // BI_RGB, no RLE
    EXPECT_EQ(Le32(b, 34), 24u);

    // Unset pixels keep the key, written as 255 0 255, and a set pixel's red, green and blue
    // appear in reverse order.
    const std::vector<uint8_t> bottomRow = {255, 0, 255, 50, 100, 200, 255, 0, 255, 0, 0, 0};
    const std::vector<uint8_t> topRow = {30, 20, 10, 255, 0, 255, 3, 2, 1, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.begin() + 66), bottomRow);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 66, b.end()), topRow);
}

TEST(BmpWriter, RowsThatAreAlreadyAlignedGetNoPadding) {
    cImage img(4, 1, cRgb{7, 8, 9});
    std::vector<uint8_t> b = EncodeBmp(img);
    EXPECT_EQ(b.size(), 54u + 12);
    EXPECT_EQ(b[54], 9);
    EXPECT_EQ(b[65], 7);
}

TEST(BmpWriter, OnlyColoursThatA16BitScreenStoresAsTheKeyCountAsKey) {
    // The limits are probed from both sides: 248 and 3 still map onto the key, while 247 and 4 do
    // not.
    EXPECT_TRUE(MapsOntoKey(kKeyColour));
    EXPECT_TRUE(MapsOntoKey(cRgb{248, 3, 248}));
    EXPECT_FALSE(MapsOntoKey(cRgb{247, 0, 255}));
    EXPECT_FALSE(MapsOntoKey(cRgb{255, 4, 255}));
    EXPECT_FALSE(MapsOntoKey(cRgb{255, 0, 247}));
}
