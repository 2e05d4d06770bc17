// The computer helicopter shaking off a homing missile: the score by distance, the flight away
// from it, and the dives and climbs that follow when it comes close or the world ends.
#include "battle/forces/cpu/cpu_chopper_fixture.h"

namespace {

class cEvadeTest : public cCPUChopperTest {
protected:
    void SetUp() override {
        cCPUChopperTest::SetUp();
        StartDemo();
    }
    cAvoidMissile* Evasion() { return static_cast<cAvoidMissile*>(CPU(0)->priorities[PriorityAvoidMissile]); }
};

}  // namespace

TEST_F(cEvadeTest, AMissileAfterTheHelicopterIsFledTheHarderTheNearerItIs) {
    cCPUChopper* chopper = CPU(0);
    Hover(chopper, 800.0f, 100.0f);
    EXPECT_EQ(Evasion()->Evaluate(*chopper), 0.0f);
    cProjectiles& list = battle->GetProjectiles();
    list.AddMissile(0, CPU(0), CPU(1), 0.0f, 0.0f);  // after the other one: no threat
    EXPECT_EQ(Evasion()->Evaluate(*chopper), 0.0f);
    struct Case {
        float distance, score;
    } cases[] = {{100.0f, 1.0f}, {249.9f, 1.0f}, {250.0f, 0.875f}, {1000.0f, 0.5f}, {2000.0f, 0.0f}, {2500.0f, 0.0f}};
    cProjectile* missile = MissileAfter(0, Centre(*chopper));
    for (const Case& c : cases) {
        cVector2 centre = Centre(*chopper) + cVector2(0.6f * c.distance, 0.8f * c.distance);
        missile->SetPosition(centre.x - 8.0f, centre.y - 8.0f);
        EXPECT_FLOAT_EQ(Evasion()->Evaluate(*chopper), c.score) << c.distance;
    }
}

// Decided on in the first decision, the flight goes sideways away from the missile and up, at
// 0.8 to 1.0 of full speed, looking away from it once the turn is done.
TEST_F(cEvadeTest, AMissileWithin250PxMakesItFleeUpAndSidewaysAwayFromIt) {
    for (float side : {1.0f, -1.0f}) {
        cCPUChopper* chopper = CPU(0);
        Hover(chopper, 800.0f, 150.0f);
        chopper->facing = FacingAhead;
        cProjectile* missile = MissileAfter(0, Centre(*chopper) + cVector2(200.0f * side, 0.0f));
        for (int frame = 0; frame < 20; ++frame) chopper->Update(20);
        EXPECT_EQ(chopper->currentPriority, PriorityAvoidMissile) << side;
        EXPECT_EQ(chopper->GetTarget(), missile) << side;
        EXPECT_GE(-side * chopper->velocity.x, 0.16f) << side;
        EXPECT_LE(-side * chopper->velocity.x, 0.2f) << side;
        EXPECT_FLOAT_EQ(chopper->velocity.y, -0.1f) << side;
        EXPECT_EQ(chopper->LooksRight(), side < 0.0f) << side;
        EXPECT_LT(chopper->position.y, 130.0f) << side;
        battle->GetProjectiles().Clear();
    }
}

// Near the missile, or within a width of either end of the world, it breaks away after up to a
// second of such frames: a dive when high up (y 120 or less), a climb when low. Past y 150 going
// down, or y 70 going up, it flees again after up to 100 ms more.
TEST_F(cEvadeTest, CloseToTheMissileOrAtAnEndOfTheWorldItDivesOrClimbsThenFleesAgain) {
    enum Trigger { Near, LeftEnd, RightEnd };
    struct Case {
        Trigger trigger;
        float y;
        int breakaway;
    } cases[] = {{Near, 100.0f, EvadeDive}, {Near, 200.0f, EvadeClimb}, {LeftEnd, 110.0f, EvadeDive},
                 {RightEnd, 180.0f, EvadeClimb}};
    for (const Case& c : cases) {
        cCPUChopper* chopper = CPU(0);
        float x = c.trigger == LeftEnd ? 10.0f : (c.trigger == RightEnd ? RightEdge - 40.0f : 800.0f);
        Hover(chopper, x, c.y);
        // Beside it and a little behind, so that it flees toward the end it is at.
        float away = c.trigger == Near ? 50.0f : 200.0f;
        cVector2 offset(c.trigger == LeftEnd ? away : -away, 0.0f);
        cProjectile* missile = MissileAfter(0, Centre(*chopper) + offset);
        Pin(chopper, PriorityAvoidMissile);
        int frames = 0;
        while (Evasion()->mode == EvadeFlee && frames < 100) {
            missile->SetPosition(Centre(*chopper) + offset - cVector2(8.0f, 8.0f));
            chopper->Update(20);
            ++frames;
        }
        EXPECT_EQ(Evasion()->mode, c.breakaway) << c.trigger << " " << c.y;
        EXPECT_LE(frames, 51) << c.trigger << " " << c.y;  // RandomInt(1000) ms of trigger frames
        // Keep the missile out of the way; the breakaway ends by height alone.
        missile->SetPosition(Centre(*chopper) + cVector2(0.0f, -1000.0f));
        int beyond = 0;
        frames = 0;
        while (Evasion()->mode != EvadeFlee && frames < 200) {
            float y = chopper->position.y;  // as the frame's steering sees it
            chopper->Update(20);
            ++frames;
            if (c.breakaway == EvadeDive ? y > 150.0f : y < 70.0f) ++beyond;
        }
        EXPECT_EQ(Evasion()->mode, EvadeFlee) << c.trigger << " " << c.y;
        EXPECT_GE(beyond, 1) << c.trigger << " " << c.y;
        // One frame sets RandomInt(100) ms, at most five more run it out.
        EXPECT_LE(beyond, 6) << c.trigger << " " << c.y;
        battle->GetProjectiles().Clear();
    }
}

// The wait for the breakaway counts trigger frames only.
TEST_F(cEvadeTest, TheBreakawayWaitStandsStillWhileNothingTriggersIt) {
    cCPUChopper* chopper = CPU(0);
    Hover(chopper, 800.0f, 100.0f);
    cProjectile* missile = MissileAfter(0, Centre(*chopper) + cVector2(50.0f, 0.0f));
    Pin(chopper, PriorityAvoidMissile);
    chopper->Update(20);
    ASSERT_EQ(Evasion()->nextMode, EvadeDive);
    int wait = Evasion()->modeTimer;
    missile->SetPosition(Centre(*chopper) + cVector2(300.0f, 0.0f));
    for (int i = 0; i < 60; ++i) chopper->Update(20);
    EXPECT_EQ(Evasion()->modeTimer, wait);
    EXPECT_EQ(Evasion()->mode, EvadeFlee);
    missile->SetPosition(Centre(*chopper) + cVector2(40.0f, 0.0f));
    chopper->Update(20);
    EXPECT_EQ(Evasion()->modeTimer, wait - 20);
}

// With no missile left to begin on, it hands over to the best other behaviour at once.
TEST_F(cEvadeTest, BegunWithoutAMissileItChoosesAgainAtOnce) {
    cCPUChopper* chopper = CPU(0);
    Hover(chopper, 800.0f, 100.0f);
    chopper->currentPriority = PriorityImpedeChopper;
    Evasion()->Begin(*chopper);
    EXPECT_NE(chopper->currentPriority, PriorityAvoidMissile);
    EXPECT_EQ(chopper->GetTarget(), nullptr);
    EXPECT_EQ(Evasion()->mode, EvadeFlee);
    EXPECT_EQ(Evasion()->nextMode, EvadeFlee);
}
