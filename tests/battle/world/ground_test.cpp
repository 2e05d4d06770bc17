// The ground strip tiles the bottom of the screen at the camera's x, also left of the world's 0.
#include "battle/battle_fixture.h"
#include "frame/display.h"

namespace {

class cGroundTest : public cBattleTest {};

// What the screen must show at (x, y) when the tiles start at x0: the tile's pixel, black where
// the tile is transparent.
Uint16 Expected(SDL_Surface* tile, int x0, int x, int row) {
    int w = tile->w;
    int tx = ((x - x0) % w + w) % w;
    const Uint8* line = static_cast<const Uint8*>(tile->pixels) + row * tile->pitch;
    Uint16 p = reinterpret_cast<const Uint16*>(line)[tx];
    bool keyed = (tile->flags & SDL_SRCCOLORKEY) && p == tile->format->colorkey;
    return keyed ? 0 : p;
}

}  // namespace

TEST_F(cGroundTest, TilesStartAtTheCameraAndCoverTheScreenForAnyCameraX) {
    SDL_Surface* tile = cImageBank::Instance()->groups[ImageGround].GetImage(0);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->w, 64);
    struct Case {
        float camX;
        int firstTileX;
    };
    const Case cases[] = {{0.0f, 0},   {64.0f, 0},    {640.0f, 0},    {10.0f, -10},  {10.9f, -10},
                          {63.0f, -63}, {-10.0f, -54}, {-64.0f, 0},    {-0.5f, 0},   {-130.0f, -62}};
    for (const Case& c : cases) {
        cDisplay::Instance()->Render(c.camX, 0.0f);
        int top = screen->h - tile->h;
        int mismatches = 0;
        for (int row = 0; row < tile->h; ++row) {
            for (int x = 0; x < screen->w; ++x) {
                if (PixelAt(x, top + row) != Expected(tile, c.firstTileX, x, row)) ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << c.camX;
    }
    // The tile is not blank on the columns a misplaced row would leave uncovered.
    int painted = 0;
    for (int x = 0; x < 10; ++x) painted += Expected(tile, -54, x, 0) != 0;
    EXPECT_GT(painted, 0);
}
