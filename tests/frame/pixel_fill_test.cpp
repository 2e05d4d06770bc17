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

// A surface that must be locked before its pixels are written, as a display driver hands out its
// screen in video memory: under the dummy driver the lock does nothing, but the library's rules
// (lock before writing, no blit while locked) hold as on the handheld.
void MustLock(SDL_Surface* s) { s->flags |= SDL_HWSURFACE; }

void Free(SDL_Surface* s) {
    s->flags &= ~SDL_HWSURFACE;
    SDL_FreeSurface(s);
}

cSurfaces Pair(int bits, int w, int h, bool mustLock) {
    Uint32 r = bits == 16 ? 0xF800 : 0xFF0000, g = bits == 16 ? 0x07E0 : 0xFF00, b = bits == 16 ? 0x1F : 0xFF;
    cSurfaces s = {SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0),
                   SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0)};
    if (mustLock) {
        MustLock(s.library);
        MustLock(s.fast);
    }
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
// on the 16-bit screen they write themselves and on any other surface they hand on, whether or
// not the surface must be locked.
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
    for (bool mustLock : {false, true}) {
        for (int bits : {16, 32}) {
            for (const SDL_Rect& clip : clips) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(testing::Message() << bits << " bits, " << (mustLock ? "must lock" : "plain")
                                                    << ", clip " << clip.x << "," << clip.y << ": " << c.what);
                    cSurfaces s = Pair(bits, 40, 24, mustLock);
                    for (SDL_Surface* surface : {s.library, s.fast}) {
                        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 9, 99, 199));
                        SDL_SetClipRect(surface, &clip);
                    }
                    SDL_Rect r = {c.x, c.y, c.w, c.h};
                    Uint32 colour = SDL_MapRGB(s.library->format, 200, 30, 60);
                    SDL_Rect a = r;
                    SDL_FillRect(s.library, &a, colour);
                    FillRect(s.fast, r, colour);
                    EndFills(s.fast);
                    EXPECT_TRUE(SamePixels(s.library, s.fast)) << "fill";
                    SDL_FillRect(s.library, nullptr, 0);
                    ClearSurface(s.fast);
                    EndFills(s.fast);
                    EXPECT_TRUE(SamePixels(s.library, s.fast)) << "clear";
                    EXPECT_EQ(s.fast->locked, 0);
                    Free(s.library);
                    Free(s.fast);
                }
            }
        }
    }
}

// Every spot on and around the surface, each in its own colour, so that a pixel put anywhere but
// where the library puts it shows.
TEST_F(PixelFillTest, APixelFillsAsTheLibraryDoes) {
    const SDL_Rect clips[] = {{0, 0, 40, 24}, {3, 2, 20, 10}};
    for (bool mustLock : {false, true}) {
        for (int bits : {16, 32}) {
            for (const SDL_Rect& clip : clips) {
                SCOPED_TRACE(testing::Message() << bits << " bits, " << (mustLock ? "must lock" : "plain") << ", clip "
                                                << clip.x << "," << clip.y);
                cSurfaces s = Pair(bits, 40, 24, mustLock);
                for (SDL_Surface* surface : {s.library, s.fast}) {
                    SDL_FillRect(surface, nullptr, 0);
                    SDL_SetClipRect(surface, &clip);
                }
                Uint32 colour = 1;
                for (int y = -3; y < 27; ++y) {
                    for (int x = -3; x < 43; ++x, ++colour) {
                        SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
                        SDL_FillRect(s.library, &r, colour);
                        FillPixel(s.fast, x, y, colour);
                    }
                }
                EndFills(s.fast);
                EXPECT_TRUE(SamePixels(s.library, s.fast));
                Free(s.library);
                Free(s.fast);
            }
        }
    }
}

// On a surface that must be locked, the clear and a run of fills take one lock between them;
// a blit lets it go, as the library refuses to blit onto a locked surface, and the next fill
// takes it again.
TEST_F(PixelFillTest, ARunOfFillsHoldsOneLockThatABlitLetsGo) {
    cSurfaces s = Pair(16, 40, 24, true);
    SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0xF800, 0x07E0, 0x1F, 0);
    SDL_FillRect(image, nullptr, 0x07E0);
    ClearSurface(s.fast);
    EXPECT_EQ(s.fast->locked, 1);
    SDL_FillRect(s.library, nullptr, 0);
    for (Sint16 x = 0; x < 10; ++x) {
        SDL_Rect r = {x, x, 2, 1};
        FillRect(s.fast, r, 0xF800);
        SDL_FillRect(s.library, &r, 0xF800);
    }
    EXPECT_EQ(s.fast->locked, 1) << "one lock for the whole run";
    SDL_Rect to = {20, 4, 0, 0}, again = to;
    SDL_Rect blitted = to;
    EXPECT_EQ(SDL_UpperBlit(image, nullptr, s.fast, &blitted), -1) << "the library refuses a locked surface";
    EXPECT_EQ(BlitOnto(image, nullptr, s.fast, &to), 0);
    EXPECT_EQ(s.fast->locked, 0);
    SDL_UpperBlit(image, nullptr, s.library, &again);
    SDL_Rect after = {30, 20, 3, 3};
    FillRect(s.fast, after, 0x001F);
    SDL_FillRect(s.library, &after, 0x001F);
    EXPECT_EQ(s.fast->locked, 1);
    EndFills(s.fast);
    EXPECT_EQ(s.fast->locked, 0);
    EndFills(s.fast);  // nothing more to let go
    EXPECT_EQ(s.fast->locked, 0);
    EXPECT_TRUE(SamePixels(s.library, s.fast));
    SDL_FreeSurface(image);
    Free(s.library);
    Free(s.fast);
}
