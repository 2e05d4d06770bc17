#include <gtest/gtest.h>

#include <cstdio>

#include "frame/image_bank.h"
#include "support/sdl_fixture.h"

class ImageBankTest : public cSdlTest {
protected:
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
    EXPECT_EQ(ImageGroupCount, 13);
#endif
    EXPECT_EQ(bank->teamGroups[0][TeamImageInfantry].images.size(), 12u);
    EXPECT_EQ(bank->teamGroups[1][TeamImageChopper].images.size(), 9u);
    // Converted to the screen's 16-bit format, keeping the magenta key.
    SDL_Surface* s = bank->groups[ImageBullet].GetImage(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->BitsPerPixel, 16);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(s->format->colorkey, SDL_MapRGB(screen->format, 255, 0, 255));
    bank->FreeAll();
    EXPECT_EQ(FramesLoaded(), 0);
}

TEST_F(ImageBankTest, StopsAtTheFirstMissingFile) {
    WriteAllImages();
    std::remove("images/ground.bmp");
    cImageBank* bank = cImageBank::Instance();
    EXPECT_EQ(bank->LoadAll(screen), 1);
    EXPECT_EQ(FramesLoaded(), 21);  // rockets to balloons
    EXPECT_TRUE(bank->groups[ImageGrave].images.empty());
    bank->FreeAll();
    EXPECT_EQ(FramesLoaded(), 0);
}

TEST_F(ImageBankTest, UnreadableFileAppendsNothing) {
    WriteTextFile("images/junk.bmp", "not a bitmap");
    cImageGroup group;
    EXPECT_EQ(group.LoadImage("images/junk.bmp", screen, true, 255, 0, 255), 1);
    EXPECT_EQ(group.LoadImage("images/none.bmp", screen, true, 255, 0, 255), 1);
    EXPECT_TRUE(group.images.empty());
    EXPECT_EQ(group.GetImage(0), nullptr);
    EXPECT_EQ(group.GetImage(-1), nullptr);
    group.Blit(0, screen, 0, 0);  // out of range: draws nothing, no crash
}

TEST_F(ImageBankTest, GroupsKeepTheirPlaceAcrossLoading) {
    cImageGroup* before = &cImageBank::Instance()->groups[ImageFont];
    WriteAllImages();
    ASSERT_EQ(cImageBank::Instance()->LoadAll(screen), 0);
    EXPECT_EQ(before, &cImageBank::Instance()->groups[ImageFont]);
    EXPECT_EQ(before->images.size(), 2u);
}
