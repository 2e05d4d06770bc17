// What the screen shows, pinned down as digests of every pixel: a menu frame and whole battles
// drawn frame by frame on a field of the test's own. Drawing may be made faster, but these
// digests say it still puts the same pixels on the screen (and, through the battle's own digest,
// that the same things collided).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "battle/battle_fixture.h"
#include "frame/display.h"
#include "frame/settings.h"
#include "frontend/frontend.h"

namespace {

// Bunkers of both sides and neutral ones, a super bunker and map guns on a field three screens
// wide, so that balloons, strings, shrapnel, graves and the guns' fire are all on show.
const char kField[] =
    "PIXEL FIELD\n0\n1000\n400\n8\n"
    "BUNKER 300 200 0 1\n"
    "MAPGUN 420 100 0\n"
    "BUNKER 480 150 2 0\n"
    "SUPERBUNKER 520 2 0\n"
    "BUNKER 560 150 2 0\n"
    "MAPGUN 600 100 1\n"
    "BUNKER 700 200 1 1\n"
    "MAPGUN 900 100 1\n";

const int kPattern[3] = {16, 17, 17};

uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t ScreenDigest(const SDL_Surface* s, uint64_t h = 14695981039346656037ull) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y, row += s->pitch) h = Fnv(h, row, static_cast<size_t>(s->w) * 2);
    return h;
}

struct cBattleCase {
    const char* name;
    int demoMode;
    int shrapnel;
    int difficulty;
    int frames;
    uint64_t pixels;  // every frame's screen folded in turn
    uint64_t state;   // the battle's digest at the end
};

#ifdef ROTORFRONT_DIAG
const cBattleCase kBattleCases[] = {
    {"demonstration", 1, 0, 0, 2400, 0x22b0b2eba32636a7ull, 0x367b6efb45777466ull},
    {"user_side_crazy_shrapnel", 0, 1, 2, 2400, 0xc52e4625cea9352aull, 0x2ec7c73a07211238ull},
};
const uint64_t kMenuPixels = 0x7a4cfef6236362a6ull;
#else
const cBattleCase kBattleCases[] = {
    {"demonstration", 1, 0, 0, 2400, 0x413f79896cc8eadfull, 0x367b6efb45777466ull},
    {"user_side_crazy_shrapnel", 0, 1, 2, 2400, 0x34819928631f6561ull, 0x2ec7c73a07211238ull},
};
const uint64_t kMenuPixels = 0x7a4cfef6236362a6ull;
#endif

// The case's name alone in the test's name.
void PrintTo(const cBattleCase& c, std::ostream* os) { *os << c.name; }

class cScreenPixelsTest : public cBattleTest, public ::testing::WithParamInterface<cBattleCase> {};

}  // namespace

TEST_P(cScreenPixelsTest, BattleFramesKeepTheirPixels) {
    const cBattleCase& c = GetParam();
    WriteMap(0, kField);
    cSettings* settings = cSettings::Instance();
    settings->demoMode = c.demoMode;
    settings->userTeam = 0;
    settings->shrapnel = c.shrapnel;
    settings->difficulty = c.difficulty;
    settings->startLives = 3;
    StartBattle(0, 7);
    uint64_t pixels = 14695981039346656037ull;
    for (int i = 0; i < c.frames; ++i) {
        Step(kPattern[i % 3]);
        pixels = pixels * 31 + ScreenDigest(screen);
    }
    SaveScreen(std::string("pixels_") + c.name);
    uint64_t state = Digest();
    std::printf("%s: pixels 0x%016" PRIx64 " state 0x%016" PRIx64 "\n", c.name, pixels, state);
    EXPECT_EQ(pixels, c.pixels);
    EXPECT_EQ(state, c.state);
}

INSTANTIATE_TEST_SUITE_P(Runs, cScreenPixelsTest, ::testing::ValuesIn(kBattleCases),
                         [](const ::testing::TestParamInfo<cBattleCase>& info) { return std::string(info.param.name); });

// The main menu's first frame, and the frame after the cursor has moved down once.
TEST_F(cBattleTest, MainMenuFramesKeepTheirPixels) {
    cFrontend frontend;
    frontend.Start();
    uint64_t pixels = 14695981039346656037ull;
    for (int i = 0; i < 2; ++i) {
        frontend.Update(16);
        cDisplay::Instance()->Render(0.0f, 0.0f);
        pixels = pixels * 31 + ScreenDigest(screen);
        frontend.screens[frontend.currentScreen]->CursorDown();
    }
    SaveScreen("pixels_main_menu");
    frontend.DestroyScreens();
    std::printf("menu: pixels 0x%016" PRIx64 "\n", pixels);
    EXPECT_EQ(pixels, kMenuPixels);
}
