// Balloons and their strings: the tethered bob, contact with helicopters and its price, the
// string's damage by difficulty, the loose drift, the order in which a pair comes apart, and the
// string's one-pixel line on the screen.
#include <string>

#include "battle/world/balloon.h"
#include "battle/world/bunker.h"
#include "battle/world/ground_war_fixture.h"
#include "frame/settings.h"

namespace {

class cBalloonTest : public cGroundWarTest {
protected:
    // A green bunker at 1000 with its balloon raised to y 100 and the string stretched below it.
    void StartTethered() {
        StartWith("BUNKER 1000 100 0 1\n");
        bunker = Find<cBunker>();
        balloon = Find<cBalloon>();
        string = Find<cBalloonString>();
        // Setting y 100 and a zero speed and then running one 20 ms frame lets the world settle
        // the balloon's state at that height before a test changes anything.
        balloon->SetPosition(balloon->position.x, 100.0f);
        balloon->SetVelocity(0.0f, 0.0f);
        Map().Update(20);
    }
    // Centres a helicopter of `team` on (x, y), in the air and free to act.
    cChopper* ChopperAt(int team, float x, float y) {
        cChopper* c = Chopper(team);
        // Hover places the top-left corner, so half the size is subtracted to centre the
        // helicopter; for a width of 40, x 1000 puts its left edge at 980.
        Hover(c, x - 0.5f * static_cast<float>(c->GetWidth()), y - 0.5f * static_cast<float>(c->GetHeight()));
        return c;
    }
    float MidY(const cRenderable& r) { return r.position.y + 0.5f * static_cast<float>(r.GetHeight()); }

    cBunker* bunker = nullptr;
    cBalloon* balloon = nullptr;
    cBalloonString* string = nullptr;
};

// Both bounds are inclusive, so a value exactly on either edge passes.
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

TEST_F(cBalloonTest, ATetheredBalloonRisesFromItsBunkerAndBobsBetweenTheTopLineAnd150) {
    StartWith("BUNKER 1000 100 0 1\n");
    cBalloon* b = Find<cBalloon>();
    float x = b->position.x;
    Map().Update(20);
    // The first frame after the start already gives an upward speed, since y grows downward and
    // the speed is negative.
    EXPECT_TRUE(Within(b->velocity.y, -0.02f, -0.01f)) << b->velocity.y;
    int tops = 0;
    bool reachedTop = false;
    for (int f = 0; f < 4000; ++f) {
        Map().Update(20);
        ASSERT_EQ(b->velocity.x, 0.0f);
        ASSERT_EQ(b->position.x, x);
        // The speed's size stays within 0.01 to 0.02 on every frame, so the balloon never comes to
        // rest and only ever changes direction.
        ASSERT_TRUE(Within(b->velocity.y > 0 ? b->velocity.y : -b->velocity.y, 0.01f, 0.02f)) << b->velocity.y;
        // An exact comparison works because the balloon is held exactly on the top line at 20 when
        // it reaches it.
        if (b->position.y == 20.0f) {
            ++tops;
            reachedTop = true;
            EXPECT_GT(b->velocity.y, 0.0f);  // pushed down from the top line: it sinks at once
        }
        if (reachedTop) {
            // The bound reaches 150.5 because a balloon just past 150 is only turned on the frame
            // after it crosses.
            ASSERT_TRUE(Within(b->position.y, 20.0f, 150.5f)) << f;
        }
    }
    // 4000 frames of 20 ms are 80 seconds, long enough for at least three trips up to the top
    // line.
    EXPECT_GE(tops, 3);
}

TEST_F(cBalloonTest, ATetheredBalloonTurnsOnlyBelow150AndAtTheTopLine) {
    const struct {
        float y;
        int newSpeed;  // -1 rising, +1 sinking, 0 kept
    } cases[] = {{150.0f, 0}, {150.5f, -1}, {20.5f, 0}, {19.0f, 1}};
    for (const auto& c : cases) {
        StartTethered();
        balloon->SetPosition(balloon->position.x, c.y);
        balloon->SetVelocity(0.0f, 0.0f);
        Map().Update(20);
        float vy = balloon->velocity.y;
        if (c.newSpeed == 0) {
            EXPECT_EQ(vy, 0.0f) << c.y;
        }
        if (c.newSpeed < 0) {
            EXPECT_TRUE(Within(vy, -0.02f, -0.01f)) << c.y << " " << vy;
        }
        if (c.newSpeed > 0) {
            EXPECT_TRUE(Within(vy, 0.01f, 0.02f)) << c.y << " " << vy;
        }
        // Each case ends the battle so that StartTethered builds a fresh one.
        battle->End();
    }
}

TEST_F(cBalloonTest, TouchingATetheredBalloonCostsOnlyTheEnemyHelicopter) {
    for (int team = 0; team < 2; ++team) {
        StartTethered();
        // Moving up 7 px from the balloon's centre keeps the helicopter off the string hanging
        // below it.
        cChopper* c = ChopperAt(team, MidX(*balloon), MidY(*balloon) - 7.0f);  // clear of the string
        ASSERT_TRUE(c->CollidesWith(*balloon));
        ASSERT_FALSE(c->CollidesWith(*string));
        // The qualified call runs one 20 ms step of the helicopter's own update, and the contact
        // is priced in that step.
        c->cChopper::Update(20);
        // The balloon belongs to team 0. Only team 1's helicopter pays, losing 1000 from 500 to
        // -500, and the balloon loses 500 from 100 to -400.
        EXPECT_EQ(c->health, team == 0 ? 500 : 500 - 1000) << team;
        EXPECT_EQ(balloon->hitPoints, team == 0 ? 100 : 100 - 500) << team;
        EXPECT_EQ(balloon->CanBeHitBy(0), false);
        EXPECT_EQ(balloon->CanBeHitBy(1), true);
        battle->End();
    }
}

TEST_F(cBalloonTest, ItsOwnSidesBulletsAndHelicopterPassThroughItUntilItsStringIsCut) {
    StartTethered();
    for (bool loose : {false, true}) {
        if (loose) {
            // Zero hit points on the string and one frame make the balloon loose and move it to
            // team 2.
            string->hitPoints = 0;
            Map().Update(20);
            ASSERT_EQ(balloon->team, 2);
        }
        int hitPoints = balloon->hitPoints;
        Projectiles().AddBullet(0, balloon, true, 10.0f, 8.0f);  // from inside it
        Projectiles().Update(1);
        // One comparison covers both passes: no damage while tethered, some damage once loose.
        EXPECT_EQ(balloon->hitPoints < hitPoints, loose);
        cChopper* own = ChopperAt(0, MidX(*balloon), MidY(*balloon) - 7.0f);
        ASSERT_TRUE(own->CollidesWith(*balloon));
        own->cChopper::Update(20);
        // Team 0's own helicopter passes through for free while tethered and pays 1000 once the
        // balloon is neutral.
        EXPECT_EQ(own->health, loose ? 500 - 1000 : 500);
    }
}

TEST_F(cBalloonTest, TheStringCostsByDifficultyReadWhenBuiltThenLetsTheBalloonGoLooseAndNeutral) {
    const struct {
        int difficulty, damage;
    } cases[] = {{0, 150}, {1, 300}, {2, 500}, {3, 250}, {-1, 250}};
    for (const auto& c : cases) {
        cSettings::Instance()->difficulty = c.difficulty;
        StartTethered();
        // The difficulty is changed straight after the build, yet the expected damage follows the
        // earlier value, which shows it is read only when the string is made.
        cSettings::Instance()->difficulty = 2;
        EXPECT_EQ(string->collisionDamage, c.damage) << c.difficulty;
        ASSERT_EQ(string->position.x, bunker->position.x + 24.0f);
        ASSERT_EQ(string->position.y, 116.0f);
        // The string spans 100 px down from y 116, to 216.
        ASSERT_EQ(string->GetHeight(), 100);
        // A y of 170 lies between 116 and 216, so the helicopter touches the string but not the
        // balloon above it.
        cChopper* c1 = ChopperAt(1, string->position.x, 170.0f);
        ASSERT_TRUE(c1->CollidesWith(*string));
        ASSERT_FALSE(c1->CollidesWith(*balloon));
        c1->cChopper::Update(20);
        EXPECT_EQ(c1->health, 500 - c.damage) << c.difficulty;
        Map().Update(20);  // the string is gone at the end of this walk
        EXPECT_EQ(Count<cBalloonString>(), 0);
        EXPECT_EQ(bunker->balloonString, nullptr);
        EXPECT_EQ(balloon->string, nullptr);
        EXPECT_EQ(balloon->team, 2);
        EXPECT_EQ(balloon->frame, 0);  // the colours of its last owner
        // Once neutral, the balloon can be hit by team 0 and also collides with team 0's
        // helicopter.
        EXPECT_TRUE(balloon->CanBeHitBy(0) && balloon->CollidesWithChopper(0));
        battle->End();
    }
    // Difficulty is set back to 1 for the tests that follow.
    cSettings::Instance()->difficulty = 1;
}

TEST_F(cBalloonTest, ALooseBalloonDriftsAndChangesCourseEvery5000MsOrAtAnEdge) {
    StartTethered();
    string->hitPoints = 0;
    Map().Update(20);
    ASSERT_EQ(balloon->string, nullptr);
    Map().Update(20);  // loose for long: a drift at once
    cVector2 drift = balloon->velocity;
    EXPECT_TRUE(Within(drift.x, -0.005f, 0.005f) && Within(drift.y, -0.005f, 0.005f));
    // Each drift is drawn with a 5000 ms timer.
    EXPECT_EQ(balloon->driftTimer, 5000);
    // 250 frames of 20 ms use up exactly 5000 ms, and the drift holds through all of them.
    for (int f = 0; f < 250; ++f) {
        Map().Update(20);
        ASSERT_EQ(balloon->velocity.x, drift.x) << f;
        ASSERT_EQ(balloon->velocity.y, drift.y) << f;
    }
    Map().Update(20);
    // The frame after the timer runs out draws a new drift. The check relies on the new random x
    // differing from the old one.
    EXPECT_NE(balloon->velocity.x, drift.x);
    EXPECT_EQ(balloon->driftTimer, 5000);
    // Against the left edge and on the ground bound, a new drift every frame it touches.
    const cVector2 pushes[] = {{0.0f, -0.004f}, {0.0f, 0.004f}};
    const cVector2 places[] = {{-0.5f, 100.0f}, {500.0f, 236.0f - 15.0f}};
    for (int i = 0; i < 2; ++i) {
        for (int f = 0; f < 2; ++f) {
            balloon->SetPosition(places[i]);
            balloon->SetVelocity(pushes[i]);
            // Starting from 3000 means a reading of 5000 one frame later can only come from
            // touching the edge, not from the timer running out.
            balloon->driftTimer = 3000;
            Map().Update(20);
            EXPECT_EQ(balloon->driftTimer, 5000) << i << " " << f;
        }
    }
}

TEST_F(cBalloonTest, ABurstBalloonsStringGoesOneFrameLaterAndTheBunkerRaisesANewOne) {
    StartTethered();
    balloon->hitPoints = 0;
    Map().Update(20);
    // A balloon with zero hit points is removed in the same frame, while its string stays one
    // frame longer with no balloon.
    EXPECT_EQ(Count<cBalloon>(), 0);
    ASSERT_EQ(Count<cBalloonString>(), 1);
    EXPECT_EQ(string->balloon, nullptr);
    EXPECT_EQ(bunker->balloonString, string);
    Map().Update(20);
    EXPECT_EQ(Count<cBalloonString>(), 0);
    EXPECT_EQ(bunker->balloonString, nullptr);
    cInfantry* own = Soldier(0, bunker->position.x + 15.0f);  // the bunker is full: he stays outside
    // The frame after the string goes, the bunker raises a new balloon and string.
    Map().Update(20);
    EXPECT_FALSE(own->absorbed);
    EXPECT_EQ(Count<cBalloon>(), 1);
    EXPECT_NE(bunker->balloonString, nullptr);
}

TEST_F(cBalloonTest, TheStringDrawsAOnePixelLineTestedOnTheScreenBeforeItIsNarrowed) {
    StartTethered();
    const Uint16 white = MapRgb(255, 255, 255);
    const struct {
        float camX, camY;
        // The column is the string's x minus camX, so a camX of 900 gives column 100. The rows are
        // y minus camY, so 116 to 216 at camY 0. At camY 150 the range is -34 to 66, clipped to 0
        // to 66.
        int column, top, bottom;  // the white rows, or column -1 for nothing
    } cases[] = {
        {900.0f, 0.0f, 100, 116, 216},
        {900.0f, 150.0f, 100, 0, 66},  // clipped at the top of the screen
        {1000.0f - 65536.0f - 100.0f, 0.0f, -1, 0, 0},  // 65636 px right of the screen
        {1000.0f + 65536.0f - 100.0f, 0.0f, -1, 0, 0},  // as far left
        {1001.0f, 0.0f, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // The screen is cleared to black before each case, so only this draw can light pixels.
        SDL_FillRect(screen, nullptr, 0);
        string->Draw(c.camX, c.camY, screen);
        int lit = 0;
        for (int y = 0; y < screen->h; ++y)
            for (int x = 0; x < screen->w; ++x) {
                bool on = PixelAt(x, y) == white;
                lit += on ? 1 : 0;
                if (on) {
                    EXPECT_TRUE(x == c.column && y >= c.top && y < c.bottom) << c.camX << " at " << x << "," << y;
                }
            }
        // The lit count must equal the row span: 216 - 116 = 100 in full view, and 66 when
        // clipped.
        EXPECT_EQ(lit, c.column < 0 ? 0 : c.bottom - c.top) << c.camX;
    }
}
