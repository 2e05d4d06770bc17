// SDL offers no way to make a conversion fail on demand, so this binary is linked with
// SDL_ConvertSurface wrapped and fails it when asked.
#include <SDL.h>
#include <gtest/gtest.h>

#include "frame/image_bank.h"
#include "support/sdl_fixture.h"

namespace {
bool failConversion = false;
}

extern "C" SDL_Surface* __real_SDL_ConvertSurface(SDL_Surface* src, SDL_PixelFormat* fmt, Uint32 flags);
extern "C" SDL_Surface* __wrap_SDL_ConvertSurface(SDL_Surface* src, SDL_PixelFormat* fmt, Uint32 flags) {
    if (failConversion) return nullptr;
    return __real_SDL_ConvertSurface(src, fmt, flags);
}

class ImageConversionTest : public cSdlTest {};

TEST_F(ImageConversionTest, AFailedConversionIsAFailedLoad) {
    WriteBmp("images/a.bmp", 4, 4, 10, 20, 30);
    cImageGroup group;
    ASSERT_EQ(group.LoadImage("images/a.bmp", screen, true, 255, 0, 255), 0);
    failConversion = true;
    EXPECT_EQ(group.LoadImage("images/a.bmp", screen, true, 255, 0, 255), 1);
    ASSERT_EQ(group.images.size(), 1u);  // nothing appended: no frame is ever null
    EXPECT_NE(group.GetImage(0), nullptr);
}
