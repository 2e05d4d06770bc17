// The homing missile: launch, steering, sprite direction, trail, motor cut-off and lost targets.
#include <cmath>

#include "battle/world/effects.h"
#include "battle/world/missile.h"
#include "world_fixture.h"

class MissileTest : public cWorldTest {
protected:
    // A target of the missile's own size, so that equal positions are coincident centres.
    cRenderable* Target(float x, float y) { return Source(x, y, 0.0f, 0.0f, &rocketImages()); }
    cImageGroup& rocketImages() { return cImageBank::Instance()->groups[ImageRocket]; }

    // Fires a team-0 missile from a new owned source at (x, y) moving at sourceVx, then takes the
    // list's last entry as that missile, so AddMissile is expected to append to the back of the
    // list.
    cMissile* Launch(cRenderable* target, float x = kClearX, float y = 100.0f, float sourceVx = 0.0f) {
        Projectiles().AddMissile(0, Source(x, y, sourceVx), target, 0.0f, 0.0f);
        return static_cast<cMissile*>(Projectiles().list.back());
    }
};

TEST_F(MissileTest, ItLaunchesRightUnlessItsSourceMovesLeft) {
    struct Case {
        float sourceVx;
        float vx;
    };
    // A still or right-moving source launches at +0.21 px/ms and a left-moving one at -0.21, so a
    // source speed of zero counts as moving right.
    const Case cases[] = {{0.0f, 0.21f}, {0.1f, 0.21f}, {-0.05f, -0.21f}};
    cRenderable* target = Target(kClearX + 3000.0f, 100.0f);
    for (const Case& c : cases) {
        cMissile* m = Launch(target, kClearX, 100.0f, c.sourceVx);
        EXPECT_EQ(m->velocity.x, c.vx) << c.sourceVx;
        EXPECT_EQ(m->velocity.y, 0.0f);
        EXPECT_EQ(m->damage, 500);
        EXPECT_EQ(m->target, target);
    }
    // The target is never cleared between cases, so each of the three launches stays registered as
    // a listener on it.
    EXPECT_EQ(target->listeners.size(), 3u);
}

TEST_F(MissileTest, TheSteeringPushIsCappedAtAQuarterPixelPerMs) {
    struct Case {
        cVector2 before;
        cVector2 after;
    };
    // The target lies straight to the right; each update pushes 0.0005 px/ms per ms toward it.
    const Case cases[] = {
        {cVector2(0.21f, 0.0f), cVector2(0.22f, 0.0f)},
        {cVector2(0.245f, 0.0f), cVector2(0.25f, 0.0f)},
        {cVector2(0.0f, 0.3f), cVector2(0.25f * 0.01f / std::sqrt(0.0901f), 0.25f * 0.3f / std::sqrt(0.0901f))},
    };
    // Worked cases for one 20 ms push of 0.01: 0.21 becomes 0.22; 0.245 would reach 0.255, so it
    // is scaled down to length 0.25; (0, 0.3) becomes (0.01, 0.3), of length sqrt(0.0901), and is
    // scaled to 0.25 without changing its direction.
    for (const Case& c : cases) {
        cMissile* m = Launch(Target(kClearX + 3000.0f, 100.0f));
        m->SetVelocity(c.before);
        Projectiles().Update(20);
        EXPECT_FLOAT_EQ(m->velocity.x, c.after.x) << c.before.x << ", " << c.before.y;
        EXPECT_FLOAT_EQ(m->velocity.y, c.after.y) << c.before.x << ", " << c.before.y;
        // The small tolerance allows for float rounding just above the 0.25 cap.
        EXPECT_LE(m->velocity.Length(), 0.25f * (1.0f + 1e-6f));
        // Clearing removes the last case's missile before the next case launches a new one.
        Projectiles().Clear();
    }
}

TEST_F(MissileTest, TheSpritePointsAtTheTarget) {
    struct Angle {
        float a;
        int frame;
    };
    // Frames count down as the angle grows through eighths of a turn: pi/8 still belongs to frame
    // 0, the next float above it gives frame 7, pi gives 4, and 6.0 wraps back to frame 0.
    const Angle angles[] = {
        {0.0f, 0},      {0.3926991f, 0}, {std::nextafter(0.3926991f, 1.0f), 7}, {1.1780972f, 7}, {1.5707964f, 6},
        {2.7488937f, 5}, {3.1415927f, 4}, {4.31969f, 3},  {4.712389f, 2}, {5.8904862f, 1}, {6.0f, 0},
    };
    for (const Angle& a : angles) EXPECT_EQ(cMissile::FrameForAngle(a.a), a.frame) << a.a;

    struct Case {
        const char* where;
        float dx, dy;  // of the target from the missile
        int frame;
    };
    const Case cases[] = {{"above", 0.0f, -100.0f, 2}, {"below", 0.0f, 100.0f, 6}, {"coincident", 0.0f, 0.0f, 0}};
    for (const Case& c : cases) {
        cMissile* m = Launch(Target(kClearX + c.dx, 100.0f + c.dy));
        // The frame is set to 4 and the velocity to zero, so the checked frame can only come from
        // one update's aim; a target straight below gives 6 and straight above gives 2.
        m->frame = 4;
        m->SetVelocity(0.0f, 0.0f);
        Projectiles().Update(1);
        EXPECT_EQ(m->frame, c.frame) << c.where;
        if (c.dy == 0.0f) {
            EXPECT_EQ(m->velocity.x, 0.0f) << "no push without a direction";
        }
        Projectiles().Clear();
    }
}

TEST_F(MissileTest, ATrailPixelComesFromTheTailOfThePreviousFrameBeforeTheMove) {
    cRenderable* target = Target(kClearX, 5000.0f);  // far below: frame 6, tail (8, 3)
    cMissile* m = Launch(target, kClearX, 50.0f);
    for (int update = 1; update <= 5; ++update) Projectiles().Update(20);
    EXPECT_TRUE(Effects().list.empty());  // 100 ms is not yet more than 100
    ASSERT_EQ(m->frame, 6);
    // The trail pixel is taken from this pre-move position plus frame 6's tail offset, even though
    // the same update turns the sprite to frame 2.
    cVector2 before = m->position;
    target->SetPosition(m->position.x, -5000.0f);  // this update turns the sprite upward
    Projectiles().Update(20);
    ASSERT_EQ(Effects().list.size(), 1u);
    EXPECT_EQ(m->frame, 2);
    EXPECT_EQ(Effects().list[0]->position.x, before.x + 8.0f);
    EXPECT_EQ(Effects().list[0]->position.y, before.y + 3.0f);
    // Updates 7 to 11 bring the time since the first trail to exactly 100 ms, which is too little
    // for another; the twelfth update reaches 120 ms and leaves a second trail.
    for (int update = 7; update <= 11; ++update) Projectiles().Update(20);
    EXPECT_EQ(Effects().list.size(), 1u);
    Projectiles().Update(20);
    EXPECT_EQ(Effects().list.size(), 2u);
}

TEST_F(MissileTest, TheMotorCutsOutAfter5000MsAndTheMissileFallsStillHoldingItsTarget) {
    cRenderable* target = Target(kClearX + 5000.0f, 100.0f);
    cMissile* m = Launch(target);
    // 250 updates of 20 ms make 5000 ms, which is not yet past the cut-off.
    for (int update = 1; update <= 250; ++update) Projectiles().Update(20);
    EXPECT_FALSE(m->falling);
    cVector2 homing = m->velocity;
    size_t trails = Effects().list.size();

    Projectiles().Update(20);  // 5020 ms
    EXPECT_TRUE(m->falling);
    EXPECT_EQ(m->target, target);
    EXPECT_EQ(Projectiles().FindMissileTargeting(target), m);
    EXPECT_EQ(m->velocity.x, homing.x);
    EXPECT_EQ(m->velocity.y, homing.y);  // the fall starts from here
    for (int update = 1; update <= 10; ++update) Projectiles().Update(20);
    EXPECT_EQ(m->velocity.x, homing.x);
    // While falling, each 20 ms update adds 0.02 px/ms to y, so ten updates add 0.2 and x stays as
    // it was.
    EXPECT_FLOAT_EQ(m->velocity.y, homing.y + 0.2f);
    EXPECT_EQ(Effects().list.size(), trails);  // none while falling
}

TEST_F(MissileTest, ALostTargetLeavesTheMissileFallingFromItsPresentVelocity) {
    cRenderable* target = Target(kClearX + 300.0f, 60.0f);
    cMissile* m = Launch(target);
    for (int update = 1; update <= 10; ++update) Projectiles().Update(20);
    cVector2 v = m->velocity;
    // One notice does three things: it drops the missile's target, sets the missile falling, and
    // removes every listener from the target.
    target->NotifyDestroyed();  // as a helicopter tells its watchers when it is lost
    EXPECT_EQ(m->target, nullptr);
    EXPECT_TRUE(m->falling);
    EXPECT_TRUE(target->listeners.empty());
    int frame = m->frame;
    Projectiles().Update(20);
    EXPECT_EQ(m->velocity.x, v.x);
    // The fall adds the same 0.02 for one update, and the frame stays the same because there is no
    // target left to aim at.
    EXPECT_FLOAT_EQ(m->velocity.y, v.y + 0.02f);
    EXPECT_EQ(m->frame, frame);
}
