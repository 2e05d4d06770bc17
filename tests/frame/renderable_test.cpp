/*
 * Exercises cRenderable on hand-made 10x10 frames. It covers drawing clipped to the view with
 * positions truncated toward zero, and pixel collision at half-pixel offsets. It also covers
 * clamping into the world with the overshoot reported, segments against a grown box, centre
 * offsets and distances, and moves by velocity. The fixture writes one bitmap, keys magenta as
 * transparent and converts each frame to the screen's format. The result is a solid square and two
 * squares with a hollow edge column.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "battle/world/battle.h"
#include "frame/display.h"
#include "frame/renderable.h"
#include "support/sdl_fixture.h"

class RenderableTest : public cSdlTest {
protected:
    // A 10x10 frame, solid except for an optional transparent column.
    SDL_Surface* Square(int transparentColumn = -1) {
        WriteBmp("images/sq.bmp", 10, 10, 40, 200, 40);
        SDL_Surface* loaded = SDL_LoadBMP("images/sq.bmp");
        if (transparentColumn >= 0) {
            SDL_Rect col = {static_cast<Sint16>(transparentColumn), 0, 1, 10};
            // The column is painted in the key colour before the key is set, so exactly that
            // column turns transparent.
            SDL_FillRect(loaded, &col, SDL_MapRGB(loaded->format, 255, 0, 255));
        }
        SDL_SetColorKey(loaded, SDL_SRCCOLORKEY, SDL_MapRGB(loaded->format, 255, 0, 255));
        SDL_Surface* s = SDL_ConvertSurface(loaded, screen->format, 0);
        // Only the converted copy is kept; the loaded surface is freed here.
        SDL_FreeSurface(loaded);
        return s;
    }
    cImageGroup solid, leftHollow, rightHollow;
    void SetUp() override {
        cSdlTest::SetUp();
        solid.images.push_back(Square());
        leftHollow.images.push_back(Square(0));
        rightHollow.images.push_back(Square(9));
    }
};

TEST_F(RenderableTest, DrawsOnlyWhatReachesIntoTheViewTruncatingTowardZero) {
    // Screen x is world x minus camera x: 90 - 100 puts the left edge at -10 and the right edge at
    // 0.
    cRenderable r(3, &solid, 90.0f, 50.0f, 0);
    const float camX = 100.0f;
    cDisplay::Instance()->Render(camX, 0.0f);
    EXPECT_EQ(PixelAt(0, 50), 0);  // right edge exactly at the view's left edge: not drawn

    r.SetPosition(90.5f, 50.0f);  // screen x -9.5 becomes -9: pixel column 0 shows the last column
    cDisplay::Instance()->Render(camX, 0.0f);
    EXPECT_EQ(PixelAt(0, 50), MapRgb(40, 200, 40));
    EXPECT_EQ(PixelAt(1, 50), 0);
    EXPECT_EQ(r.GetWidth(), 10);
    r.frame = 1;  // no such frame: measures 0 and draws nothing
    EXPECT_EQ(r.GetWidth(), 0);
    // A frame that does not exist is empty at every pixel.
    EXPECT_FALSE(r.IsOpaqueAt(0, 0));
}

TEST_F(RenderableTest, CollisionSharesThePixelColumnAtHalfPixels) {
    struct Case { cImageGroup* a; cImageGroup* b; float bx; bool collides; };
    // b's x truncates: at 9.5 its column 0 lands on a's column 9 and they share it; at 10.0 they
    // share none. A hollow column 9 on a, or a hollow column 0 on b, removes the one shared
    // column. At 8.0 the overlap is columns 8 and 9, and column 8 is solid.
    const Case cases[] = {
        {&solid, &solid, 9.5f, true},        {&solid, &solid, 10.0f, false},
        {&rightHollow, &solid, 9.5f, false}, {&solid, &leftHollow, 9.5f, false},
        {&rightHollow, &solid, 8.0f, true},
    };
    for (const Case& c : cases) {
        cRenderable a(3, c.a, 0.0f, 0.0f, 0), b(3, c.b, c.bx, 0.0f, 0);
        EXPECT_EQ(a.CollidesWith(b), c.collides) << c.bx;
        // Each case is checked both ways, so the answer must not depend on which object asks.
        EXPECT_EQ(b.CollidesWith(a), c.collides) << c.bx;
    }
}

TEST_F(RenderableTest, CollisionNeedsTheRowsToMeetWhereTheColumnsDo) {
    struct Case { float bx, by; bool collides; };
    // y 9.5 truncates to 9 and shares a's bottom row; y 10 and y -10 leave the rows apart; x 12
    // leaves the columns apart.
    const Case cases[] = {{5.0f, 9.5f, true}, {5.0f, 10.0f, false}, {5.0f, -10.0f, false}, {12.0f, 9.5f, false}};
    for (const Case& c : cases) {
        cRenderable a(3, &solid, 0.0f, 0.0f, 0), b(3, &solid, c.bx, c.by, 0);
        EXPECT_EQ(a.CollidesWith(b), c.collides) << c.bx << ", " << c.by;
        EXPECT_EQ(b.CollidesWith(a), c.collides) << c.bx << ", " << c.by;
    }
}

TEST_F(RenderableTest, KeepInsideWorldReportsOvershoot) {
    // The world runs from 0 to 1000; the cases below rely on a width of 10, so 995 is pushed back
    // to 990 with 5 of overshoot.
    cMap& map = cBattle::Instance()->GetMap();
    map.leftEdge = 0;
    map.rightEdge = 1000;
    struct Case { float x, y, newX, newY, overX, overY; };
    const Case cases[] = {
        {500, 10, 500, 20, 0, -10},     // above the top line: the old y negated
        {500, -5, 500, 20, 0, 5},       // came from above the screen: positive
        {995, 100, 990, 100, 5, 0},     // past the right edge
        {-7, 230, 0, 226, 7, 4},        // left edge, and into the ground
        {100, 100, 100, 100, 0, 0},
    };
    for (const Case& c : cases) {
        cRenderable r(3, &solid, c.x, c.y, 0);
        // Both outputs start at 99, so the last case proves they are written as 0 when nothing is
        // outside.
        float overX = 99, overY = 99;
        r.KeepInsideWorld(overX, overY);
        EXPECT_EQ(r.position.x, c.newX);
        EXPECT_EQ(r.position.y, c.newY);
        EXPECT_EQ(overX, c.overX) << c.x;
        EXPECT_EQ(overY, c.overY) << c.y;
    }
}

TEST_F(RenderableTest, SegmentAgainstGrownBox) {
    cRenderable box(3, &solid, 100.0f, 100.0f, 0);  // grown by 2: L 98, R 112, T 98, B 112
    struct Case { cVector2 p1, p2; bool hits; };
    const Case cases[] = {
        {{101, 101}, {108, 109}, false},  // wholly inside
        {{90, 98}, {105, 98}, true},      // horizontal at T exactly, crossing L
        {{90, 97}, {105, 97}, false},     // horizontal above the box
        {{105, 90}, {105, 105}, true},    // vertical crossing T
        {{105, 99}, {105, 111}, false},   // vertical inside
        {{90, 90}, {120, 120}, true},     // diagonal through
        {{90, 120}, {95, 115}, false},    // diagonal beside
    };
    // The grown box spans 98 to 112, so a segment on T at 98 still counts, but a segment wholly
    // inside the box does not.
    for (const Case& c : cases) EXPECT_EQ(box.SegmentHitsBox(c.p1, c.p2, 2.0f), c.hits) << c.p1.x << "," << c.p1.y;
}

TEST_F(RenderableTest, CentresAndRectangles) {
    // c sits 3 right and 4 down from a, so the centres are 5 apart and 25 apart squared.
    cRenderable a(3, &solid, 5.0f, 5.0f, 0), b(3, &solid, 5.0f, 5.0f, 0), c(3, &solid, 8.0f, 9.0f, 0);
    EXPECT_EQ(CentreOffset(a, b).x, 0.0f);
    EXPECT_EQ(CentreOffset(a, b).y, 0.0f);
    EXPECT_FLOAT_EQ(CentreDistance(a, c), 5.0f);
    EXPECT_FLOAT_EQ(CentreDistanceSquared(a, c), 25.0f);
    // Touching edges overlap: a box starting at x 10 meets one ending at 10, but one starting at
    // 11 does not; a box from y -6 with height 5 ends at -1.
    EXPECT_TRUE(RectsOverlap({0, 0, 10, 10}, {10, 0, 5, 5}));
    EXPECT_FALSE(RectsOverlap({0, 0, 10, 10}, {11, 0, 5, 5}));
    EXPECT_FALSE(RectsOverlap({0, 0, 10, 10}, {0, -6, 5, 5}));
}

// Replays depend on the shortcut rounding exactly as the whole offset does.
TEST_F(RenderableTest, CentreOffsetXIsTheOffsetsXToTheLastBit) {
    const float xs[] = {0.0f, 0.1f, -3.7f, 123.456f, 1999.999f, 16777215.0f, 1e-7f};
    for (float ax : xs) {
        for (float bx : xs) {
            cRenderable a(3, &solid, ax, 5.0f, 0), b(3, &leftHollow, bx, 7.25f, 0);
            float whole = CentreOffset(a, b).x, alone = CentreOffsetX(a, b);
            // The bits are compared, so a -0 against a +0 fails here, which a float equality would
            // let through.
            EXPECT_EQ(std::memcmp(&whole, &alone, sizeof whole), 0) << ax << " " << bx;
        }
    }
}

TEST_F(RenderableTest, UpdateMovesByVelocityAndLayersFollowTheObject) {
    auto* r = new cRenderable(4, &solid, 1.0f, 2.0f, 0);
    r->SetVelocity(0.5f, -0.25f);
    // Update(20) moves by velocity times 20: x 1 + 0.5*20 = 11, y 2 - 0.25*20 = -3.
    EXPECT_EQ(r->Update(20), 0);
    EXPECT_FLOAT_EQ(r->position.x, 11.0f);
    EXPECT_FLOAT_EQ(r->position.y, -3.0f);
    auto& layer4 = cDisplay::Instance()->layers[4];
    EXPECT_EQ(layer4.size(), 1u);
    // Deleting the object takes it off its layer, so the layer holds no pointer to freed memory.
    delete r;
    EXPECT_TRUE(layer4.empty());
}
