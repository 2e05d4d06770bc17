// Some SDL builds read an old-style 8-bit bitmap into a surface without a palette; the SDL the
// tests link against always gives it one. This binary is linked with SDL_LoadBMP_RW wrapped and
// takes the palette away when asked, as those builds do.
#include <SDL.h>
#include <gtest/gtest.h>

#include "frame/image_bank.h"
#include "support/sdl_fixture.h"

namespace {
bool dropPalette = false;
int dropped = 0;
}  // namespace

extern "C" SDL_Surface* __real_SDL_LoadBMP_RW(SDL_RWops* src, int freesrc);
extern "C" SDL_Surface* __wrap_SDL_LoadBMP_RW(SDL_RWops* src, int freesrc) {
    SDL_Surface* s = __real_SDL_LoadBMP_RW(src, freesrc);
    if (s && dropPalette && s->format->palette) {
        // Freed as SDL frees a format's palette; the surface no longer refers to it.
        SDL_Palette* p = s->format->palette;
        s->format->palette = nullptr;
        SDL_free(p->colors);
        SDL_free(p);
        ++dropped;
    }
    return s;
}

class PalettelessBitmapTest : public cSdlTest {
protected:
    static void WritePalettedBmp(const char* path) {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0);
        ASSERT_NE(s, nullptr);
        SDL_Color grey = {200, 200, 200, 0};
        SDL_SetColors(s, &grey, 0, 1);
        SDL_FillRect(s, nullptr, 0);
        ASSERT_EQ(SDL_SaveBMP(s, path), 0);
        SDL_FreeSurface(s);
    }
};

TEST_F(PalettelessBitmapTest, AnEightBitSurfaceWithoutAPaletteIsAFailedLoad) {
    WritePalettedBmp("images/p.bmp");
    cImageGroup group;
    ASSERT_EQ(group.LoadImage("images/p.bmp", screen, true, 255, 0, 255), 0);  // with its palette
    dropPalette = true;
    EXPECT_EQ(group.LoadImage("images/p.bmp", screen, true, 255, 0, 255), 1);
    EXPECT_EQ(group.LoadImage("images/p.bmp", nullptr, false, 0, 0, 0), 1);  // unconverted alike
    dropPalette = false;
    ASSERT_EQ(group.images.size(), 1u);
    EXPECT_NE(group.GetImage(0), nullptr);
    EXPECT_EQ(dropped, 2);
}
