/*
 * Checks how the platform opens its screen and shows it. ROTORFRONT_SCALE must be a whole number
 * from 1 to 4. The game always draws on a 320x240 16-bit surface, and a desktop window is that
 * size times the scale. Each flip copies every game pixel into the window as a square block. The
 * fixture sets or unsets the variable and captures standard error around OpenScreen. TearDown
 * closes the screen and unsets the variable, so no case carries into the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/display.h"
#include "frame/platform.h"
#include "support/sdl_fixture.h"

class PlatformTest : public cSdlTest {
protected:
    void TearDown() override {
        cPlatform::Instance()->CloseScreen();
        unsetenv("ROTORFRONT_SCALE");
        cSdlTest::TearDown();
    }
    // Opens the screen with ROTORFRONT_SCALE set to `value` (unset for null); returns what the
    // platform wrote on standard error.
    std::string Open(const char* value) {
        if (value)
            setenv("ROTORFRONT_SCALE", value, 1);
        else
            unsetenv("ROTORFRONT_SCALE");
        // Capture starts before OpenScreen, so the warning about a bad scale is part of the
        // returned text.
        testing::internal::CaptureStderr();
        screen = cPlatform::Instance()->OpenScreen();
        return testing::internal::GetCapturedStderr();
    }
};

namespace {

Uint16 Pixel(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes, so the row is found on a byte pointer before it is read as 16-bit
    // pixels.
    return reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

void Paint(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Neighbours get different values, for example (0,0) is 1, (1,0) is 32 and (0,1) is
            // 18, so a shifted or doubled copy shows up; the largest, at (319,239), is 13953 and
            // fits in 16 bits.
            reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                static_cast<Uint16>(x * 31 + y * 17 + 1);
        }
    }
}

// Every window pixel shows the game's pixel under it, as a scale x scale square.
::testing::AssertionResult ShowsScaled(SDL_Surface* from, SDL_Surface* to, int scale) {
    for (int y = 0; y < from->h * scale; ++y) {
        for (int x = 0; x < from->w * scale; ++x) {
            // Integer division maps each window pixel to its source; at scale 3, window column 7
            // reads game column 2.
            if (Pixel(to, x, y) != Pixel(from, x / scale, y / scale))
                return ::testing::AssertionFailure() << "window pixel " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PlatformScaleTest, OnlyTheWholeNumbersOneToFourAreScales) {
    struct Case { const char* text; int scale; };
    // Only the exact texts "1" to "4" count; a leading space or zero, trailing text, "22", "2.0",
    // an empty string and an unset variable all give 0.
    const Case cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"0", 0},   {"5", 0},    {"2x", 0},  {"", 0},
                          {" 2", 0}, {"-1", 0}, {"22", 0}, {"02", 0}, {"2.0", 0}, {nullptr, 0}};
    for (const Case& c : cases) EXPECT_EQ(PlatformParseScale(c.text), c.scale) << (c.text ? c.text : "(unset)");
}

TEST(PlatformScaleTest, EachPixelBecomesASquareBlock) {
    for (int scale : {1, 2, 3, 4}) {
        SDL_Surface* from = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
        SDL_Surface* to = SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * scale, 240 * scale, 16, 0xf800, 0x07e0, 0x001f, 0);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        Paint(from);
        PlatformBlitScaled(from, to, scale);
        EXPECT_TRUE(ShowsScaled(from, to, scale)) << "scale " << scale;
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
}

#ifndef ROTORFRONT_HANDHELD
TEST_F(PlatformTest, TheGameDrawsOn320x240WhateverTheWindowScale) {
    struct Case { const char* value; int scale; bool complains; };
    // A bad value falls back to scale 2 with a complaint; an unset variable also gives 2, but
    // silently.
    const Case cases[] = {{nullptr, 2, false}, {"1", 1, false}, {"3", 3, false}, {"4", 4, false},
                          {"0", 2, true},      {"5", 2, true},  {"2x", 2, true}, {"", 2, true}};
    cPlatform* platform = cPlatform::Instance();
    for (const Case& c : cases) {
        const char* name = c.value ? c.value : "(unset)";
        std::string err = Open(c.value);
        ASSERT_NE(screen, nullptr) << name << ": " << SDL_GetError();
        EXPECT_EQ(screen->w, 320) << name;
        EXPECT_EQ(screen->h, 240) << name;
        EXPECT_EQ(screen->format->BitsPerPixel, 16) << name;
        ASSERT_NE(platform->window, nullptr) << name;
        EXPECT_EQ(platform->window->w, 320 * c.scale) << name;
        EXPECT_EQ(platform->window->h, 240 * c.scale) << name;
        // At scale 1 the game draws straight into the window; at any other scale it draws on a
        // separate surface.
        EXPECT_EQ(screen == platform->window, c.scale == 1) << name;
        EXPECT_EQ(screen->format->Rmask, platform->window->format->Rmask) << name;
        EXPECT_EQ(screen->format->Gmask, platform->window->format->Gmask) << name;
        EXPECT_EQ(screen->format->Bmask, platform->window->format->Bmask) << name;
        if (c.complains) {
            // The complaint quotes the value as given and names the fallback scale.
            EXPECT_EQ(err, std::string("ROTORFRONT_SCALE=\"") + c.value +
                               "\" is not a whole number from 1 to 4; the window scale is 2\n");
        } else {
            EXPECT_EQ(err, "") << name;
        }
    }
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "Rotorfront");
}

TEST_F(PlatformTest, TheDisplaysFlipShowsTheGamesPictureScaledInTheWindow) {
    Open("3");
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    cDisplay::Instance()->Init(screen);
    cDisplay::Instance()->Render(0.0f, 0.0f);  // clears to black and flips
    Paint(screen);
    // The painted screen is scaled into the window by the platform's flip, after the display's own
    // render and flip above.
    cPlatform::Instance()->Flip(screen);
    EXPECT_TRUE(ShowsScaled(screen, cPlatform::Instance()->window, 3));
    cPlatform::Instance()->CloseScreen();
    // Once the screen is closed, no canvas is left behind.
    EXPECT_EQ(cPlatform::Instance()->canvas, nullptr);
}
#else
TEST_F(PlatformTest, TheHandheldDrawsOnThePanelItselfAndNamesNoWindow) {
    std::string err = Open("3");
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    // On the handheld, ROTORFRONT_SCALE=3 changes nothing: the screen is the panel surface,
    // nothing is written to standard error, and no window caption is set.
    EXPECT_EQ(screen, cPlatform::Instance()->window);
    EXPECT_EQ(screen->w, 320);
    EXPECT_EQ(screen->h, 240);
    EXPECT_EQ(err, "");
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    EXPECT_EQ(title, nullptr);
}
#endif

// Pacing belongs to the running program: a flip made by a test is never held back, and on the
// handheld the display driver's own wait for vertical blank is the only one.
TEST_F(PlatformTest, OnlyTheProgramPacesAndOnlyOnADesktop) {
    cPlatform* platform = cPlatform::Instance();
    // Pacing is off until PaceFlips is called, and PaceFlips turns it on only in a desktop build.
    EXPECT_FALSE(platform->paced);
    platform->PaceFlips();
#ifndef ROTORFRONT_HANDHELD
    EXPECT_TRUE(platform->paced);
#else
    EXPECT_FALSE(platform->paced);
#endif
}
