// The computer helicopter's refuelling and its ferrying of soldiers to bunkers: scores, the trip
// home and the rest on the pad, whom it fetches, where it lands, and a whole delivery that takes
// a bunker.
#include <cmath>

#include "battle/forces/cpu/cpu_chopper_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/world/map_object.h"

namespace {

class cSupportTest : public cCPUChopperTest {
protected:
    void Aboard(cCPUChopper* chopper, cInfantry* soldier) {
        soldier->SetCarried(true);
        chopper->passengers.push_back(soldier);
    }
    // Side 1's helicopter stays on its pad and out of the way.
    void Ground(int team) { CPU(team)->Freeze(INT_MAX / 2); }
};

const char kNeutralBunker[] = "BUNKER 1000 100 2 0\n";
const char kOwnAndNeutral[] = "BUNKER 600 100 0 1\nBUNKER 1000 100 2 0\n";

}  // namespace

TEST_F(cSupportTest, RefuellingIsWantedOnThePadUntilFullAndTheLessFuelOrHullIsLeft) {
    struct Case {
        bool onPad;
        float fuel;
        int health, ammo, bombs, rockets;
        float score;
    } cases[] = {
        {true, 400.0f, 500, 100, 10, 2, 0.8f},  {true, 500.0f, 500, 100, 10, 2, 1.05f - 1.0f},
        {false, 500.0f, 500, 100, 10, 2, 1.05f - 1.0f}, {false, 500.0f, 500, 5, 2, 2, 0.9f},
        {false, 500.0f, 500, 6, 2, 2, 1.05f - 1.0f},   {false, 125.0f, 500, 100, 10, 2, 0.55f},
        {false, 500.0f, 125, 100, 10, 2, 0.55f}, {false, 300.0f, 300, 100, 10, 2, 1.05f - 1.0f},
        {false, 0.0f, 500, 100, 10, 2, 1.05f},  {false, 500.0f, 0, 100, 10, 2, 1.05f},
        // The hull divides as a float: in whole numbers anything under 250 would jump to 1.05.
        {false, 500.0f, 249, 100, 10, 2, 1.05f - 0.996f},
    };
    StartDemo();
    for (const Case& c : cases) {
        cCPUChopper* chopper = CPU(0);
        chopper->Respawn();
        if (!c.onPad) Hover(chopper, 1000.0f, 100.0f);
        chopper->fuel = c.fuel;
        chopper->health = c.health;
        chopper->ammo = c.ammo;
        chopper->bombs = c.bombs;
        chopper->rockets = c.rockets;
        EXPECT_FLOAT_EQ(Score(PriorityRefuel), c.score) << c.onPad << " " << c.fuel << " " << c.health;
    }
}

// Low on fuel or hull it flies home, sinks the last 70 px onto its pad, rests there until every
// stock is full, and then another behaviour takes it up again.
TEST_F(cSupportTest, LowOnFuelOrHullItGoesHomeSinksOntoItsPadAndStaysUntilFullyStocked) {
    for (bool lowFuel : {true, false}) {
        StartDemo();
        Ground(1);
        cCPUChopper* chopper = CPU(0);
        Hover(chopper, 1000.0f, 100.0f);
        if (lowFuel)
            chopper->fuel = 100.0f;
        else
            chopper->health = 100;
        float padMid = MidX(*Pad(0));
        int frame = 0;
        for (; frame < 600 && !chopper->IsOverPad(); ++frame) {
            bool overPad = std::abs(MidX(*chopper) - padMid) < 5.0f;
            Step(20);
            EXPECT_EQ(chopper->currentPriority, PriorityRefuel) << frame;
            if (overPad) {
                EXPECT_EQ(chopper->velocity.x, 0.0f) << frame;
                EXPECT_FLOAT_EQ(chopper->velocity.y, 0.04f) << frame;
            }
        }
        ASSERT_TRUE(chopper->IsOverPad()) << lowFuel;
        EXPECT_NEAR(MidX(*chopper), padMid, 5.0f);
        cVector2 resting = chopper->position;
        for (; frame < 2000 && !chopper->IsFullyStocked(); ++frame) {
            Step(20);
            EXPECT_EQ(chopper->currentPriority, PriorityRefuel) << frame;
            EXPECT_EQ(chopper->position.x, resting.x) << frame;
            EXPECT_EQ(chopper->position.y, resting.y) << frame;
        }
        ASSERT_TRUE(chopper->IsFullyStocked()) << lowFuel;
        Run(11);  // the next decision: the hunt's 0.1 beats the full helicopter's 0.05 and the margin
        EXPECT_EQ(chopper->currentPriority, PriorityImpedeChopper) << lowFuel;
        EXPECT_LT(chopper->position.y, resting.y) << lowFuel;
        battle->End();
    }
}

// Resting on the pad it scores 0.8, and the margin keeps it there against anything up to 0.85:
// here a missile closing in, which scores 1 - d / 2000.
TEST_F(cSupportTest, WhileItRestsOnThePadOnlyAScoreAboveZeroEightyFiveTakesItAway) {
    struct Case {
        float distance;
        int chosen;
    } cases[] = {{310.0f, PriorityRefuel}, {290.0f, PriorityAvoidMissile}};
    for (const Case& c : cases) {
        StartDemo();
        cCPUChopper* chopper = CPU(0);
        chopper->frozen = false;
        chopper->fuel = 400.0f;
        ASSERT_FLOAT_EQ(Score(PriorityRefuel), 0.8f);
        MissileAfter(0, Centre(*chopper) + cVector2(c.distance, 0.0f));
        chopper->ChoosePriority(false);
        EXPECT_EQ(chopper->currentPriority, c.chosen) << c.distance;
        battle->End();
    }
}

TEST_F(cSupportTest, FerryingIsWantedWhileTheSideHoldsFewBunkersAndHasLittleCash) {
    std::string nineOwn;
    for (int i = 0; i < 9; ++i) nineOwn += "BUNKER " + std::to_string(200 + 100 * i) + " 100 0 1\n";
    struct Case {
        std::string records;
        int cash;
        bool soldier, passenger;
        float score;
    } cases[] = {
        {kNeutralBunker, 0, true, false, 0.9f},
        {kOwnAndNeutral, 250, true, false, 0.5f},
        {kOwnAndNeutral, 500, true, false, 0.0f},
        {kOwnAndNeutral, 1000, true, false, -1.0f},  // no lower limit
        {kNeutralBunker, 100, true, false, 1.0f},    // 1.3, but at most 1
        {nineOwn + "BUNKER 1500 100 2 0\n", 0, true, false, 0.0f},  // a share of 0.9 is enough
        {"BUNKER 600 100 0 1\n", 0, true, false, 0.0f},               // nothing to take
        {"BUNKER 1000 100 1 1\n", 0, true, false, 0.9f},              // an enemy bunker is a target
        {"SUPERBUNKER 1000 2 0\n", 0, true, false, 0.9f},
        {kNeutralBunker, 0, false, false, 0.0f},  // nobody to carry
        {kNeutralBunker, 0, false, true, 0.9f},
    };
    for (const Case& c : cases) {
        int count = 0;
        for (char ch : c.records) count += ch == '\n' ? 1 : 0;
        StartDemo(1, count, c.records);
        Team(0)->cash = c.cash;
        if (c.soldier) Soldier(0, 400.0f);
        if (c.passenger) Aboard(CPU(0), Soldier(0, 400.0f));
        EXPECT_FLOAT_EQ(Score(PriorityGainBunkers), c.score) << c.records << c.cash;
        battle->End();
    }
}

// Only soldiers in sight whose parachute has never opened: one that was dropped once is not
// fetched again, and engineers stay where they are.
TEST_F(cSupportTest, OnlyFreshPlainSoldiersOfTheOwnSideAreFetched) {
    enum Kind { Fresh, Dropped, Engineer, Carried, Enemy };
    struct Case {
        Kind kind;
        bool fetched;
    } cases[] = {{Fresh, true}, {Dropped, false}, {Engineer, false}, {Carried, false}, {Enemy, false}};
    StartDemo();
    for (const Case& c : cases) {
        cInfantry* s = Soldier(c.kind == Enemy ? 1 : 0, 1200.0f, c.kind == Engineer);
        if (c.kind == Dropped) s->hasParachute = false;
        if (c.kind == Carried) s->visible = false;
        EXPECT_EQ(cGainBunkers::FindWaitingInfantry(*CPU(0)), c.fetched ? s : nullptr) << c.kind;
        Team(0)->units.clear();
        Team(1)->units.clear();
        delete s;
    }
    cInfantry* far = Soldier(0, 1500.0f);
    cInfantry* near = Soldier(0, 700.0f);
    EXPECT_EQ(cGainBunkers::FindWaitingInfantry(*CPU(0)), near);
    (void)far;
}

// With one aboard, a waiting soldier is fetched only while his centre is nearer than about
// 22 px (a squared distance under 500); farther off the helicopter delivers.
TEST_F(cSupportTest, WithSomeoneAboardOnlyANearSoldierIsFetchedFirst) {
    struct Case {
        float gap;  // between the centres, horizontally; 3 px of height come on top
        bool fetch;
    } cases[] = {{20.0f, true}, {22.0f, true}, {23.0f, false}, {60.0f, false}};
    for (const Case& c : cases) {
        StartDemo(1, 1, "BUNKER 1500 100 2 0\n");
        cCPUChopper* chopper = CPU(0);
        Land(chopper, 1000.0f);
        Aboard(chopper, Soldier(0, 600.0f));
        Soldier(0, MidX(*chopper) - c.gap);
        Pin(chopper, PriorityGainBunkers);
        for (int i = 0; i < 20; ++i) chopper->Update(20);
        EXPECT_EQ(chopper->position.x < 1000.0f, c.fetch) << c.gap;
        EXPECT_EQ(chopper->position.x > 1000.0f, !c.fetch) << c.gap;
        battle->End();
    }
}

// The pick-up takes an own soldier on the ground whose x is 0 to 10 px beyond the helicopter's.
// The fetch lands so that he is inside that window, from whichever side it comes and whether he
// walks on or stands still (as before an enemy): he is always taken aboard.
TEST_F(cSupportTest, TheFetchLandsWithTheSoldierInsideThePickUpWindow) {
    struct Case {
        float start;  // of the helicopter's x, from the soldier's
        bool walks;
    } cases[] = {{150.0f, false}, {-150.0f, false}, {150.0f, true}, {-150.0f, true}, {3.0f, false}};
    for (const Case& c : cases) {
        StartDemo();
        cCPUChopper* chopper = CPU(0);
        cInfantry* soldier = Soldier(0, 605.0f);
        float standing = soldier->position.x;
        Hover(chopper, standing + c.start, 120.0f);
        Pin(chopper, PriorityGainBunkers);
        int frame = 0;
        float gap = 0.0f;
        for (; frame < 1500 && !soldier->carried; ++frame) {
            gap = soldier->position.x - chopper->position.x;
            chopper->Update(20);
            if (c.walks) Team(0)->UpdateUnits(20);
        }
        EXPECT_TRUE(soldier->carried) << c.start << " " << c.walks;
        EXPECT_GT(gap, 0.0f) << c.start << " " << c.walks;
        EXPECT_LT(gap, 10.0f) << c.start << " " << c.walks;
        if (!c.walks) {
            EXPECT_EQ(soldier->position.x, standing);
        }
        battle->End();
    }
}

// Six fresh soldiers and a bunker of nobody's: it fetches five, flies to 75 px above a point 30 px
// on its own side of the bunker, drops one every 500 ms (every 26 frames of 20 ms: a soldier just
// dropped, still falling, is not fetched again), and the soldiers walk in and take the bunker.
TEST_F(cSupportTest, ItFerriesFiveSoldiersToABunkerAndTheyTakeIt) {
    StartDemo(1, 1, kNeutralBunker);
    Ground(1);
    cMapObject* bunker = battle->GetMap().objects.back();
    ASSERT_EQ(bunker->team, 2);
    for (int i = 0; i < 6; ++i) Soldier(0, 300.0f + 12.0f * static_cast<float>(i));
    cCPUChopper* chopper = CPU(0);
    cVector2 spot = Centre(*bunker) + cVector2(-30.0f, -75.0f);
    size_t most = 0, aboard = 0;
    std::vector<int> drops;
    int frame = 1;
    for (; frame <= 3000 && bunker->team == 2; ++frame) {
        Step(20);
        most = std::max(most, chopper->passengers.size());
        if (chopper->passengers.size() < aboard) {
            drops.push_back(frame);
            EXPECT_EQ(chopper->currentPriority, PriorityGainBunkers);
            EXPECT_LE(std::abs(Centre(*chopper).x - spot.x), 50.0f) << frame;
            // Arrival is judged sideways: the first drop comes while it still settles in height.
            EXPECT_LE(std::abs(Centre(*chopper).y - spot.y), 8.0f) << frame;
        }
        aboard = chopper->passengers.size();
    }
    EXPECT_EQ(bunker->team, 0);
    EXPECT_EQ(most, 5u);
    ASSERT_GE(drops.size(), 5u);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(drops[i] - drops[i - 1], 26) << i;
}
