// Bullets, bombs and shrapnel: their starts, their flight and their ends.
#include <cstdlib>

#include "battle/world/bomb.h"
#include "battle/world/bullet.h"
#include "battle/world/shrapnel.h"
#include "frame/numeric.h"
#include "frame/settings.h"
#include "world_fixture.h"

using BulletBombShrapnelTest = cWorldTest;

TEST_F(BulletBombShrapnelTest, AForwardBulletFlies8PxAFrameFor175Ms) {
    // The offsets 3 and 4 start the bullet at x + 3 and y 104.
    Projectiles().AddBullet(0, Source(kClearX, 100.0f), true, 3.0f, 4.0f);
    cProjectile* b = Projectiles().list.back();
    for (int frame = 1; frame <= 8; ++frame) {
        // Each 20 ms frame moves the bullet 8 px, which is 0.4 px per ms.
        Projectiles().Update(20);
        ASSERT_EQ(Projectiles().list.size(), 1u) << frame;
        EXPECT_FLOAT_EQ(b->position.x, kClearX + 3.0f + 8.0f * frame);
        EXPECT_FLOAT_EQ(b->position.y, 104.0f);
    }
    // Eight frames are 160 ms, still within the 175 ms lifetime. The ninth reaches 180 ms, so the
    // bullet is removed and leaves no effects.
    Projectiles().Update(20);  // 180 ms: spent
    EXPECT_TRUE(Projectiles().list.empty());
    EXPECT_TRUE(Effects().list.empty());
}

TEST_F(BulletBombShrapnelTest, ABulletTakesOnlyTheSourcesHorizontalSpeed) {
    struct Case {
        int team;
        bool forward;
        float sourceVx;
        float vx;
    };
    const Case cases[] = {
        {0, true, -0.3f, 0.1f}, {1, true, -0.3f, -0.7f}, {0, false, 0.0f, -0.4f}, {1, false, 0.1f, 0.5f},
    };
    for (const Case& c : cases) {
        Projectiles().AddBullet(c.team, Source(kClearX, 100.0f, c.sourceVx, 0.25f), c.forward, 0.0f, 0.0f);
        EXPECT_FLOAT_EQ(Projectiles().list.back()->velocity.x, c.vx) << c.team << " " << c.forward;
        EXPECT_EQ(Projectiles().list.back()->velocity.y, 0.0f);
    }
}

TEST_F(BulletBombShrapnelTest, AnAimedBulletFliesAlongItsDirectionForItsLifetime) {
    cRenderable* gun = Source(kClearX, 100.0f, 0.1f, -0.2f);
    Projectiles().AddAimedBullet(1, gun, cVector2(2.0f, -3.0f), cVector2(3.0f, -4.0f), -1);
    cBullet* aimed = static_cast<cBullet*>(Projectiles().list.back());
    EXPECT_FLOAT_EQ(aimed->position.x, kClearX + 2.0f);
    EXPECT_FLOAT_EQ(aimed->position.y, 97.0f);
    // The direction (3, -4) has length 5 and becomes (0.6, -0.8); times 0.4 that is (0.24, -0.32).
    // Only the gun's vx of 0.1 is added, and its vy of -0.2 is dropped.
    EXPECT_FLOAT_EQ(aimed->velocity.x, 0.24f + 0.1f);
    EXPECT_FLOAT_EQ(aimed->velocity.y, -0.32f);
    // A lifetime of -1 gives the default 175 ms.
    EXPECT_EQ(aimed->timeLeft, 175);

    Projectiles().AddAimedBullet(1, gun, cVector2(), cVector2(), 0);
    cProjectile* spent = Projectiles().list.back();
    EXPECT_FLOAT_EQ(spent->velocity.x, 0.1f);  // no direction: only the gun's own drift
    EXPECT_EQ(spent->velocity.y, 0.0f);
    // Taking the bullet out of the list hands it to the test, which updates it directly and
    // deletes it.
    Projectiles().list.pop_back();
    EXPECT_EQ(spent->Update(20), 1);  // its lifetime 0 ends it unmoved and without splats
    EXPECT_FLOAT_EQ(spent->position.x, kClearX);
    EXPECT_TRUE(Effects().list.empty());
    delete spent;
}

TEST_F(BulletBombShrapnelTest, ABulletsDamageIsTheFirstDraw) {
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        // Reseeding with the same value makes the bullet's damage the very first random draw after
        // the seed.
        SeedRandom(seed);
        int damage = 10 + RandomInt(20);
        SeedRandom(seed);
        Projectiles().AddBullet(0, Source(kClearX, 100.0f), true, 0.0f, 0.0f);
        EXPECT_EQ(Projectiles().list.back()->damage, damage) << seed;
        EXPECT_GE(damage, 10);
        EXPECT_LE(damage, 29);
    }
}

// Each test runs in its own process, so this one sees the count as the program starts.
TEST_F(BulletBombShrapnelTest, OneBulletInFiveSoundsCountedOverTheWholeRun) {
    EXPECT_EQ(cBullet::bulletSoundCounter, 5);
    cRenderable* gun = Source(kClearX, 100.0f);
    // The counter starts at 5 and wraps to 0 on the next bullet, which sounds, then counts up 1 to
    // 4 and wraps again.
    const int after[] = {0, 1, 2, 3, 4, 0, 1};  // 0: that bullet sounded
    for (int count : after) {
        Projectiles().AddBullet(0, gun, true, 0.0f, 0.0f);
        EXPECT_EQ(cBullet::bulletSoundCounter, count);
    }
    battle->End();
    StartBattle(0, 2);
    Projectiles().AddAimedBullet(1, gun, cVector2(), cVector2(1.0f, 0.0f), -1);
    EXPECT_EQ(cBullet::bulletSoundCounter, 2);  // not reset by a new battle
}

TEST_F(BulletBombShrapnelTest, ABombFallsStraightFromTheReleasePointAndShowsItsAge) {
    // The offsets 5 and 10 put the release point at x + 5 and y 110. The source's speed is not
    // inherited.
    Projectiles().AddBomb(0, Source(kClearX, 100.0f, 0.3f, -0.1f), 5.0f, 10.0f);
    cBomb* bomb = static_cast<cBomb*>(Projectiles().list.back());
    EXPECT_EQ(bomb->damage, 100);
    EXPECT_EQ(bomb->velocity.x, 0.0f);
    EXPECT_EQ(bomb->velocity.y, 0.0f);
    const int frameAfter[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2};  // 120, 140 ms; 240, 260 ms
    float y = 110.0f;
    int update = 0;
    for (int expected : frameAfter) {
        ++update;
        Projectiles().Update(20);
        // Gravity adds 0.001 per ms, so after n frames of 20 ms vy is 0.02n. The position then
        // moves by the new vy times 20 ms.
        float vy = static_cast<float>(20 * update) * 0.001f;
        y += vy * 20.0f;
        // The frame rises each time more than another 120 ms have passed: 0 up to 120 ms, 1 from
        // 140 to 240 ms, and 2 from 260 ms.
        EXPECT_EQ(bomb->frame, expected) << update;
        EXPECT_FLOAT_EQ(bomb->velocity.y, vy);
        EXPECT_FLOAT_EQ(bomb->position.y, y);
        EXPECT_EQ(bomb->position.x, kClearX + 5.0f);
    }
    float lastY = 0.0f;
    while (!Projectiles().list.empty()) {
        lastY = bomb->position.y;
        Projectiles().Update(20);
    }
    EXPECT_LE(lastY, 236.0f);  // it went on until its top edge passed the ground line
    // A bomb reaching the ground leaves at least 15 effects.
    EXPECT_GE(Effects().list.size(), 15u);
}

TEST_F(BulletBombShrapnelTest, ShrapnelDrawsItsStartSpeedAndFrameInOrder) {
    cImageGroup wide;
    wide.images.push_back(SolidSurface(48, 20));
    struct Case {
        int mode;
        cImageGroup* sourceImage;
    };
    const Case cases[] = {{0, &wide}, {1, &wide}, {0, nullptr}};
    unsigned seed = 21;
    for (const Case& c : cases) {
        cSettings::Instance()->shrapnel = c.mode;
        cRenderable* source = Source(kClearX, 60.0f, 0.0f, 0.0f, c.sourceImage);
        // Each case gets its own seed: 22, 23 and 24.
        SeedRandom(++seed);
        // The draws replay the order shrapnel uses: damage, x and y inside the source, vx, vy,
        // then frame. Mode 1 widens the vx range from ±0.05 to ±0.5.
        int d = RandomInt(25);
        int rx = RandomInt(source->GetWidth());
        int ry = RandomInt(source->GetHeight());
        float vx = c.mode == 1 ? RandomFloat(1.0f) - 0.5f : RandomFloat(0.1f) - 0.05f;
        float vy = RandomFloat(0.1f) - 0.05f;
        int frame = RandomInt(3);
        SeedRandom(seed);
        Projectiles().AddShrapnel(source, 2);
        cShrapnel* s = static_cast<cShrapnel*>(Projectiles().list[Projectiles().list.size() - 2]);
        EXPECT_EQ(s->team, 2);
        EXPECT_EQ(s->damage, 25 + d);
        EXPECT_EQ(s->position.x, kClearX + static_cast<float>(rx));
        EXPECT_EQ(s->position.y, 60.0f + static_cast<float>(ry));
        EXPECT_EQ(s->velocity.x, vx);
        EXPECT_EQ(s->velocity.y, vy);
        EXPECT_EQ(s->initialVelocityY, vy);
        EXPECT_EQ(s->frame, frame);
        EXPECT_LT(Abs(vx), c.mode == 1 ? 0.5f : 0.05f);

        s->Update(30);
        // 30 ms of gravity at 0.001 per ms adds 0.03 to vy, and the frame does not change.
        EXPECT_FLOAT_EQ(s->velocity.y, vy + 0.03f);
        EXPECT_EQ(s->frame, frame);
        Projectiles().Clear();
    }
}
