/*
 * Tests the image bank and its groups: loading the whole table of files, stopping at the first
 * missing one, refusing unreadable or oversize bitmaps, and converting what loads to the screen's
 * 16-bit format with the magenta colour key. WriteBitmap builds BMP files byte by byte, so each
 * header form (the 12-byte core header, the 40-byte info header, a negative height for rows stored
 * top first) can be fed to LoadImage. Pixel reads one converted pixel back, and FramesLoaded
 * counts frames across the plain groups and both teams' groups. The bank is one shared instance,
 * so most tests that load through it free it again and check the count is zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "frame/image_bank.h"
#include "support/sdl_fixture.h"

class ImageBankTest : public cSdlTest {
protected:
    // A bitmap by hand: the file header, an info header of infoSize bytes (12: the old one with
    // 16-bit dimensions), the palette as stored and the pixel rows as stored.
    static void WriteBitmap(const std::string& path, uint32_t infoSize, int32_t width, int32_t height, int bits,
                            const std::vector<uint8_t>& palette, const std::vector<uint8_t>& pixels) {
        std::vector<uint8_t> b = {'B', 'M'};
        // Appends v lowest byte first, as BMP stores every field; le(0x0102, 2) pushes 02 then 01.
        auto le = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        // The pixels start after the 14-byte file header, the info header and the palette: for the
        // core header with a full 256-entry palette that is 14 + 12 + 768 = 794.
        uint32_t offset = 14 + infoSize + static_cast<uint32_t>(palette.size());
        le(offset + static_cast<uint32_t>(pixels.size()), 4);
        le(0, 4);
        le(offset, 4);
        le(infoSize, 4);
        // The core header stores width and height in 2 bytes each, the info header in 4. A
        // negative height passes through the cast as its two's-complement bytes, so -2 is written
        // FE FF FF FF and reads back as -2.
        int side = infoSize == 12 ? 2 : 4;
        le(static_cast<uint32_t>(width), side);
        le(static_cast<uint32_t>(height), side);
        le(1, 2);
        le(static_cast<uint32_t>(bits), 2);
        // Only the info header has fields past the bit count; the resize zero-fills any header
        // size beyond these 40 bytes.
        if (infoSize >= 40) {
            le(0, 4);  // no compression
            le(static_cast<uint32_t>(pixels.size()), 4);
            le(2835, 4);
            le(2835, 4);
            le(0, 4);  // every colour of the bit count
            le(0, 4);
            b.resize(14 + infoSize, 0);
        }
        b.insert(b.end(), palette.begin(), palette.end());
        b.insert(b.end(), pixels.begin(), pixels.end());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the test loads it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                    static_cast<std::streamsize>(b.size()));
    }

    static Uint16 Pixel(SDL_Surface* s, int x, int y) {
        // Rows start pitch bytes apart, which can be more than twice the width, so x indexes
        // 16-bit pixels inside the row found by y.
        return reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    }

    static int FramesLoaded() {
        cImageBank* bank = cImageBank::Instance();
        int n = 0;
        for (const cImageGroup& g : bank->groups) n += static_cast<int>(g.images.size());
        for (auto& team : bank->teamGroups)
            for (const cImageGroup& g : team) n += static_cast<int>(g.images.size());
        return n;
    }
};

TEST_F(ImageBankTest, LoadsTheWholeTableOfThisVariant) {
    WriteAllImages();
    cImageBank* bank = cImageBank::Instance();
    ASSERT_EQ(bank->LoadAll(screen), 0);
#ifdef ROTORFRONT_DIAG
    EXPECT_EQ(FramesLoaded(), 96);
    EXPECT_EQ(bank->groups[ImageMark].images.size(), 5u);
#else
    EXPECT_EQ(FramesLoaded(), 91);
    // Thirteen is the number of plain groups the table fills when the diagnostic group is left
    // out.
    EXPECT_EQ(ImageGroupCount, 13);
#endif
    // Eight infantry frames followed by four engineer frames share team 0's infantry group.
    EXPECT_EQ(bank->teamGroups[0][TeamImageInfantry].images.size(), 12u);
    EXPECT_EQ(bank->teamGroups[1][TeamImageChopper].images.size(), 9u);
    // Converted to the screen's 16-bit format, keeping the magenta key.
    SDL_Surface* s = bank->groups[ImageBullet].GetImage(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->BitsPerPixel, 16);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    // The key is compared after mapping magenta through the screen's format, since conversion
    // keeps the key in 16-bit form.
    EXPECT_EQ(s->format->colorkey, SDL_MapRGB(screen->format, 255, 0, 255));
    bank->FreeAll();
    EXPECT_EQ(FramesLoaded(), 0);
}

TEST_F(ImageBankTest, StopsAtTheFirstMissingFile) {
    WriteAllImages();
    std::remove("images/ground.bmp");
    cImageBank* bank = cImageBank::Instance();
    // Loading stops with 1 at the missing ground file, so the groups after it, graves first, stay
    // empty.
    EXPECT_EQ(bank->LoadAll(screen), 1);
    // The groups before ground hold 8 + 1 + 3 + 4 + 1 + 2 + 2 = 21 frames.
    EXPECT_EQ(FramesLoaded(), 21);  // rockets to balloons
    EXPECT_TRUE(bank->groups[ImageGrave].images.empty());
    bank->FreeAll();
    EXPECT_EQ(FramesLoaded(), 0);
}

TEST_F(ImageBankTest, UnreadableFileAppendsNothing) {
    WriteTextFile("images/junk.bmp", "not a bitmap");
    cImageGroup group;
    // A file that is not a bitmap and a file that is absent both give 1 and append no frame.
    EXPECT_EQ(group.LoadImage("images/junk.bmp", screen, true, 255, 0, 255), 1);
    EXPECT_EQ(group.LoadImage("images/none.bmp", screen, true, 255, 0, 255), 1);
    EXPECT_TRUE(group.images.empty());
    EXPECT_EQ(group.GetImage(0), nullptr);
    EXPECT_EQ(group.GetImage(-1), nullptr);
    group.Blit(0, screen, 0, 0);  // out of range: draws nothing, no crash
}

TEST_F(ImageBankTest, GroupsKeepTheirPlaceAcrossLoading) {
    // The address is taken before loading, to show LoadAll fills the groups in place rather than
    // replacing them.
    cImageGroup* before = &cImageBank::Instance()->groups[ImageFont];
    WriteAllImages();
    ASSERT_EQ(cImageBank::Instance()->LoadAll(screen), 0);
    EXPECT_EQ(before, &cImageBank::Instance()->groups[ImageFont]);
    EXPECT_EQ(before->images.size(), 2u);
}

// The old 12-byte header keeps 16-bit dimensions and a palette of three bytes per colour.
TEST_F(ImageBankTest, OldStyleEightBitBitmapLoadsWithItsColours) {
    std::vector<uint8_t> palette(256 * 3, 0);
    palette[3] = 30, palette[4] = 200, palette[5] = 10;  // colour 1, stored blue, green, red
    // Four 8-bit pixels make a 4-byte row, already a multiple of four, so eight bytes of colour
    // index 1 fill both rows with no padding.
    WriteBitmap("images/core.bmp", 12, 4, 2, 8, palette, std::vector<uint8_t>(8, 1));
    cImageGroup group;
    ASSERT_EQ(group.LoadImage("images/core.bmp", screen, true, 255, 0, 255), 0);
    SDL_Surface* s = group.GetImage(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->BitsPerPixel, 16);
    // The palette stores blue, green, red, so colour 1 maps to red 10, green 200, blue 30.
    EXPECT_EQ(Pixel(s, 3, 1), MapRgb(10, 200, 30));
}

// SDL allocates whatever the header claims before it reads a pixel; such files are refused
// first, even one whose pixels are all there.
TEST_F(ImageBankTest, HeaderClaimingHugeDimensionsIsAFailedLoad) {
    WriteBitmap("images/core_huge.bmp", 12, 65535, 65535, 24, {}, std::vector<uint8_t>(12, 0));
    WriteBitmap("images/info_huge.bmp", 40, 60000, 60000, 24, {}, std::vector<uint8_t>(12, 0));
    WriteBitmap("images/top_down_huge.bmp", 40, 2, -100000, 24, {}, std::vector<uint8_t>(12, 0));
    // A single row 4100 pixels wide with every pixel byte present is still refused, so the width
    // alone makes the load fail.
    WriteBitmap("images/wide_whole.bmp", 40, 4100, 1, 24, {}, std::vector<uint8_t>(4100 * 3, 200));
    cImageGroup group;
    for (const char* path : {"images/core_huge.bmp", "images/info_huge.bmp", "images/top_down_huge.bmp",
                             "images/wide_whole.bmp"}) {
        EXPECT_EQ(group.LoadImage(path, screen, true, 255, 0, 255), 1) << path;
    }
    // None of the four refused files appended a frame.
    EXPECT_TRUE(group.images.empty());
}

TEST_F(ImageBankTest, NormalAndTopDownBitmapsStillLoad) {
    WriteBmp("images/plain.bmp", 6, 3, 10, 20, 30);
    // Two rows of one pixel stored top row first: red above blue.
    WriteBitmap("images/top_down.bmp", 40, 1, -2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0});
    cImageGroup group;
    ASSERT_EQ(group.LoadImage("images/plain.bmp", screen, true, 255, 0, 255), 0);
    ASSERT_EQ(group.LoadImage("images/top_down.bmp", screen, true, 255, 0, 255), 0);
    ASSERT_EQ(group.images.size(), 2u);
    EXPECT_EQ(group.GetImage(0)->w, 6);
    EXPECT_EQ(Pixel(group.GetImage(0), 5, 2), MapRgb(10, 20, 30));
    // Each 24-bit row is three bytes plus one of padding: the first stored row 0,0,255 is red and
    // the second 255,0,0 is blue, and with a negative height the first stored row is row 0.
    SDL_Surface* t = group.GetImage(1);
    ASSERT_EQ(t->h, 2);
    EXPECT_EQ(Pixel(t, 0, 0), MapRgb(255, 0, 0));
    EXPECT_EQ(Pixel(t, 0, 1), MapRgb(0, 0, 255));
}
