#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "frame/pixel_fill.h"
#include "support/sdl_fixture.h"

namespace {

struct cSurfaces {
    SDL_Surface* library;  // filled by SDL_FillRect
    SDL_Surface* fast;     // filled by the game's fills
};

cSurfaces Pair(int bits, int w, int h) {
    Uint32 r = bits == 16 ? 0xF800 : 0xFF0000, g = bits == 16 ? 0x07E0 : 0xFF00, b = bits == 16 ? 0x1F : 0xFF;
    cSurfaces s = {SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0),
                   SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0)};
    return s;
}

// Rows compared byte by byte, padding left out.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const Uint8* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const Uint8* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(a->w * a->format->BytesPerPixel)) != 0) return false;
    }
    return true;
}

}  // namespace

// The fills must put exactly the library's pixels on the screen, clipped exactly as it clips,
// on the 16-bit screen they write themselves and on any other surface they hand on.
using PixelFillTest = cSdlTest;

TEST_F(PixelFillTest, FillsAndClearsAsTheLibraryDoes) {
    struct Case {
        const char* what;
        Sint16 x, y;
        Uint16 w, h;
    };
    const Case cases[] = {
        {"one pixel", 5, 7, 1, 1},          {"a 2x2 block", 30, 10, 2, 2},     {"off the left", -1, 3, 2, 2},
        {"off the top", 4, -1, 2, 2},       {"off the right", 39, 3, 2, 2},    {"off the bottom", 3, 23, 2, 2},
        {"wholly left", -2, 3, 2, 2},       {"wholly below", 3, 24, 1, 1},     {"empty", 6, 6, 0, 3},
        {"the whole surface", 0, 0, 40, 24}, {"larger than it", -5, -5, 60, 40}, {"a row", 0, 23, 40, 1},
    };
    const SDL_Rect clips[] = {{0, 0, 40, 24}, {3, 2, 20, 10}};
    for (int bits : {16, 32}) {
        for (const SDL_Rect& clip : clips) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << bits << " bits, clip " << clip.x << "," << clip.y << ": " << c.what);
                cSurfaces s = Pair(bits, 40, 24);
                for (SDL_Surface* surface : {s.library, s.fast}) {
                    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 9, 99, 199));
                    SDL_SetClipRect(surface, &clip);
                }
                SDL_Rect r = {c.x, c.y, c.w, c.h};
                Uint32 colour = SDL_MapRGB(s.library->format, 200, 30, 60);
                SDL_Rect a = r;
                SDL_FillRect(s.library, &a, colour);
                FillRectFast(s.fast, r, colour);
                EXPECT_TRUE(SamePixels(s.library, s.fast)) << "fill";
                a = r;
                SDL_FillRect(s.library, &a, 0);
                ClearRect(s.fast, r);
                EXPECT_TRUE(SamePixels(s.library, s.fast)) << "clear";
                SDL_FreeSurface(s.library);
                SDL_FreeSurface(s.fast);
            }
        }
    }
}
