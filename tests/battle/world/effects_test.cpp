// The battle's decorations: how each kind starts, lives and ends, how the pixel kinds are drawn,
// and the list that owns them.
#include <cstdlib>

#include "battle/world/effects.h"
#include "frame/display.h"
#include "frame/numeric.h"
#include "world_fixture.h"

using EffectsTest = cWorldTest;

// Reseeding before AddSplats makes its first draw match the predicted 15 + RandomInt(15), so the
// number of splats can be checked exactly.
TEST_F(EffectsTest, SplatsAreThrownUpwardFromTheSourcesBoxAndGoBelowTheGroundLine) {
    struct Case {
        float sourceY;
        unsigned seed;
    };
    const Case cases[] = {{50.0f, 3}, {230.0f, 4}};  // the second reaches down to the ground
    for (const Case& c : cases) {
        cRenderable* source = Source(100.0f, c.sourceY, 0.0f, 0.0f, &solid);
        SeedRandom(c.seed);
        int count = 15 + RandomInt(15);
        SeedRandom(c.seed);
        Effects().AddSplats(source);
        ASSERT_EQ(static_cast<int>(Effects().list.size()), count);
        bool capped = false;
        for (cRenderable* e : Effects().list) {
            EXPECT_EQ(e->layer, LayerParticles);
            EXPECT_GE(e->position.x, 100.0f);
            EXPECT_LT(e->position.x, 120.0f);
            EXPECT_GE(e->position.y, c.sourceY);
            // A source at 50 keeps every splat between 50 and 70; one at 230 has them held at 235,
            // a pixel above the 236 ground line that ends a splat.
            EXPECT_LE(e->position.y, c.sourceY < 200.0f ? 70.0f : 235.0f);
            capped = capped || e->position.y == 235.0f;
            EXPECT_LT(e->velocity.y, 0.0f);
            EXPECT_GE(e->velocity.y, -0.1f);
        }
        // Only the low source must produce a splat at exactly 235; the high one must never reach
        // it.
        EXPECT_EQ(capped, c.sourceY > 200.0f);
        Effects().Clear();
    }

    cSplat splat(Source(100.0f, 230.0f, 0.0f, 0.0f, &solid));
    float startY = splat.position.y;
    splat.Update(20);
    EXPECT_LT(splat.position.y, startY);  // it rises first
    // Each update must report done exactly when the splat has fallen past 236; the 1000-update
    // bound stops a splat that never lands from looping forever.
    for (int update = 0; update < 1000; ++update) {
        int done = splat.Update(20);
        ASSERT_EQ(done, splat.position.y > 236.0f ? 1 : 0) << update;
        if (done) break;
    }
    EXPECT_GT(splat.position.y, 236.0f);
}

// With a 30 ms lifetime the shell survives the first 20 ms update and bursts on the second, at 40
// ms.
TEST_F(EffectsTest, ABurstingShellsParticlesFlyInTheSameUpdate) {
    Effects().AddFireworksShell(Source(100.0f, 200.0f));
    cFireworksShell* shell = static_cast<cFireworksShell*>(Effects().list[0]);
    EXPECT_EQ(shell->position.x, 100.0f);
    shell->lifetime = 30;
    Effects().Update(20);
    ASSERT_EQ(Effects().list.size(), 1u);
    // The expected burst point is where the second update moves the shell, computed before that
    // update runs.
    cVector2 last = shell->position + shell->velocity * 20.0f;

    Effects().Update(20);  // 40 ms: it bursts at its last position and is deleted after the walk
    ASSERT_EQ(Effects().list.size(), 50u);
    for (cRenderable* e : Effects().list) {
        cFireworksParticle* p = static_cast<cFireworksParticle*>(e);
        // Age 20 shows that each new particle is updated in the same walk that adds it, so it has
        // already moved once.
        EXPECT_EQ(p->age, 20);
        EXPECT_FLOAT_EQ(p->position.x, last.x + p->velocity.x * 20.0f);
        // The y move used the particle's starting vertical speed, which it keeps in
        // initialVelocityY.
        EXPECT_FLOAT_EQ(p->position.y, last.y + p->initialVelocityY * 20.0f);
        EXPECT_GE(p->lifetime, 250);
        EXPECT_LT(p->lifetime, 500);
    }
}

TEST_F(EffectsTest, AGraveStandsOnTheGroundAndStaysItsTimeUnlessPermanent) {
    // Reseeding predicts the grave's three draws in order: frame, time left, and permanence (draws
    // 0 to 4 of 100, so five in a hundred).
    for (unsigned seed : {1u, 8u, 40u}) {
        SeedRandom(seed);
        int frame = RandomInt(2);
        int timeLeft = 30000 + RandomInt(15000);
        bool permanent = RandomInt(100) <= 4;
        SeedRandom(seed);
        Effects().AddGrave(Source(123.5f, 200.0f));
        cGrave* g = static_cast<cGrave*>(Effects().list.back());
        EXPECT_EQ(g->layer, LayerFixtures);
        EXPECT_EQ(g->frame, frame);
        EXPECT_EQ(g->position.x, 123.5f);
        // A y of 236 minus the grave's height puts its bottom on the ground line.
        EXPECT_EQ(g->position.y, static_cast<float>(236 - g->GetHeight()));
        EXPECT_EQ(g->timeLeft, timeLeft);
        EXPECT_EQ(g->permanent, permanent);
    }
    cGrave* g = static_cast<cGrave*>(Effects().list.back());
    // Worked timing: 20 ms left minus 20 gives 0 and the grave stays; one more millisecond takes
    // it below zero and Update returns 1.
    g->permanent = false;
    g->timeLeft = 20;
    EXPECT_EQ(g->Update(20), 0);
    EXPECT_EQ(g->Update(1), 1);
    g->permanent = true;
    EXPECT_EQ(g->Update(100000), 0);
}

TEST_F(EffectsTest, SmokeShowsItsImagesByAgeAndIsGoneAfter1500Ms) {
    Effects().AddSmoke(50.0f, 80.0f);
    cSmoke* smoke = static_cast<cSmoke*>(Effects().list[0]);
    EXPECT_GE(smoke->velocity.x, 0.0f);
    EXPECT_LT(smoke->velocity.y, 0.0f);  // it drifts right and rises
    struct Step {
        int dt;
        int frame;
        int done;
    };
    // Trace of the age: 499 shows frame 0, 500 frame 1, 1000 frame 2, 1500 is still alive, and
    // 1501 returns done.
    const Step steps[] = {{499, 0, 0}, {1, 1, 0}, {499, 1, 0}, {1, 2, 0}, {500, 2, 0}, {1, 2, 1}};
    for (const Step& s : steps) {
        EXPECT_EQ(smoke->Update(s.dt), s.done) << smoke->age;
        EXPECT_EQ(smoke->frame, s.frame) << smoke->age;
    }
}

TEST_F(EffectsTest, ATrailStaysWhereItWasMadeAndFadesOverOneSecond) {
    // The offsets 3 and 8 are added to the source's (7, 2), giving (10, 10).
    Effects().AddTrail(Source(7.0f, 2.0f), 3, 8);
    cTrail* trail = static_cast<cTrail*>(Effects().list[0]);
    struct Step {
        int dt;
        Uint8 r, g, b;
    };
    // Over one second red falls from 255 to 128 while green and blue fall to 0.
    const Step steps[] = {{0, 255, 255, 128}, {500, 192, 128, 64}, {500, 128, 0, 0}};
    for (const Step& s : steps) {
        EXPECT_EQ(trail->Update(s.dt), 0);
        EXPECT_EQ(trail->position.x, 10.0f);
        EXPECT_EQ(trail->position.y, 10.0f);
        // The screen is cleared so the pixel read back comes only from this draw.
        SDL_FillRect(screen, nullptr, 0);
        trail->Draw(0.0f, 0.0f, screen);
        EXPECT_EQ(PixelAt(10, 10), MapRgb(s.r, s.g, s.b)) << trail->age;
    }
    // One millisecond past the second, Update reports the trail done.
    EXPECT_EQ(trail->Update(1), 1);
}

TEST_F(EffectsTest, APixelEffectIsDrawnOnlyFromItsOwnScreenPosition) {
    cSplat splat(Source(0.0f, 0.0f));
    splat.colour = MapRgb(235, 15, 15);
    cFireworksShell shell(Source(0.0f, 0.0f));
    shell.colour = splat.colour;
    struct Case {
        cFallingPixel* effect;
        float x, y;
        int px, py;  // the screen pixel to look at
        bool drawn;
    };
    const float wrap = 65536.0f;
    // The shell draws a two-pixel block from its position, so at x or y of -1 only its second
    // column or row reaches the screen, and at -2.5 none does.
    const Case cases[] = {
        {&splat, 10.0f, 10.0f, 10, 10, true},
        {&splat, wrap + 10.0f, 10.0f, 10, 10, false},  // 16-bit fields would bring it back
        {&splat, 10.0f, wrap + 10.0f, 10, 10, false},
        {&splat, -wrap + 10.0f, 10.0f, 10, 10, false},
        {&splat, 319.0f, 239.0f, 319, 239, true},
        {&shell, -1.0f, 20.0f, 0, 21, true},  // half its block is on the screen
        {&shell, 30.0f, -1.0f, 31, 0, true},
        {&shell, -2.5f, 20.0f, 0, 20, false},
    };
    // Positions are set as screen position plus camera, so the drawn pixel depends only on that
    // difference.
    const float camX = 1000.0f, camY = -500.0f;  // the camera only shifts the screen position
    for (const Case& c : cases) {
        c.effect->SetPosition(c.x + camX, c.y + camY);
        SDL_FillRect(screen, nullptr, 0);
        c.effect->Draw(camX, camY, screen);
        EXPECT_EQ(PixelAt(c.px, c.py) != 0, c.drawn) << c.x << ", " << c.y;
    }
}

TEST_F(EffectsTest, ClearDeletesEveryEffectAndTheirPlacesInTheDisplay) {
    EXPECT_EQ(Effects().Clear(), 0);  // empty: nothing to do
    EXPECT_TRUE(Effects().list.empty());
    cDisplay* display = cDisplay::Instance();
    // The layers may already hold entries, so the sizes are recorded before anything is added.
    size_t particles = display->layers[LayerParticles].size(), fixtures = display->layers[LayerFixtures].size();
    cRenderable* source = Source(100.0f, 100.0f, 0.0f, 0.0f, &solid);
    Effects().AddSplats(source);
    Effects().AddSmoke(1.0f, 2.0f);
    Effects().AddGrave(source);
    Effects().AddTrail(source, 1, 1);
    Effects().AddFireworksShell(source);
    Effects().AddFireworks(Effects().list.back(), 0);
    // Of these effects only the grave goes into the fixtures layer.
    EXPECT_EQ(display->layers[LayerFixtures].size(), fixtures + 1);
    // Clear returns 0 whether the list is empty or full, and it also removes every effect's entry
    // from the display layers.
    EXPECT_EQ(Effects().Clear(), 0);
    EXPECT_TRUE(Effects().list.empty());
    EXPECT_EQ(display->layers[LayerParticles].size(), particles);
    EXPECT_EQ(display->layers[LayerFixtures].size(), fixtures);
}
