// The computer helicopter's two attacks: the hunt for the enemy helicopter and the raid on the
// enemy's ground units. Scores, weapons by reach, and the raid's approach to its target.
#include <cmath>

#include "battle/forces/cpu/cpu_chopper_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "frame/settings.h"

namespace {

class cAttackTest : public cCPUChopperTest {
protected:
    void SetUp() override {
        cCPUChopperTest::SetUp();
        StartDemo();
        Hover(CPU(0), 1000.0f, 100.0f);
        Hover(CPU(1), 1500.0f, 100.0f);
    }
    // Side 1's helicopter with its centre `offset` from side 0's.
    void EnemyAt(const cVector2& offset) {
        cVector2 c = Centre(*CPU(0)) + offset;
        CPU(1)->SetPosition(c.x - 15.0f, c.y - 11.0f);
    }
    void Restock() {
        CPU(0)->ammo = 100;
        CPU(0)->bombs = 10;
        CPU(0)->rockets = 2;
        CPU(0)->gunCooldown = 0;
    }
};

}  // namespace

TEST_F(cAttackTest, TheHuntIsWantedTheCloserTheEnemyHelicopterTimesTheDifficulty) {
    struct Case {
        int difficulty;
        float distance;
        int ammo, rockets;
        float score;
    } cases[] = {
        {0, 50.0f, 100, 2, 0.3f},  {1, 50.0f, 100, 2, 0.6f},  {2, 50.0f, 100, 2, 0.9f},
        {0, 200.0f, 100, 2, 0.1f}, {1, 200.0f, 100, 2, 0.2f}, {2, 300.0f, 100, 2, 0.3f},
        {1, 100.0f, 100, 2, 0.5f},  // 0.6 x (1 - 0.5) + 0.2
        {1, 50.0f, 7, 2, 0.0f},     // nine shots left: not worth it
        {1, 50.0f, 8, 2, 0.6f},    {1, 50.0f, 10, 0, 0.6f},
    };
    for (const Case& c : cases) {
        cSettings::Instance()->difficulty = c.difficulty;
        CPU(0)->ammo = c.ammo;
        CPU(0)->rockets = c.rockets;
        EnemyAt(cVector2(0.6f * c.distance, 0.8f * c.distance));
        EXPECT_FLOAT_EQ(Score(PriorityImpedeChopper), c.score) << c.difficulty << " " << c.distance << " " << c.ammo;
    }
}

// Rockets within 200 px horizontally, the gun when also within 30 px vertically, bombs on an
// enemy lower down within 32 px horizontally.
TEST_F(cAttackTest, TheHuntFiresEachWeaponOnlyWithinItsReach) {
    struct Case {
        float dx, dy;
        bool rocket, gun, bomb;
    } cases[] = {
        {150.0f, 0.0f, true, true, false},   {199.0f, 29.0f, true, true, false}, {250.0f, 0.0f, false, false, false},
        {150.0f, 40.0f, true, false, false}, {20.0f, 40.0f, true, false, true},  {20.0f, -40.0f, true, false, false},
        {20.0f, 20.0f, true, true, true},    {-31.0f, 5.0f, true, true, true},
    };
    for (const Case& c : cases) {
        Restock();
        Hover(CPU(0), 1000.0f, 100.0f);
        EnemyAt(cVector2(c.dx, c.dy));
        Pin(CPU(0), PriorityImpedeChopper);
        ASSERT_EQ(CPU(0)->GetTarget(), CPU(1));
        CPU(0)->priorities[PriorityImpedeChopper]->Execute(*CPU(0), 500);  // the first rocket's wait is over
        EXPECT_EQ(CPU(0)->rockets, c.rocket ? 1 : 2) << c.dx << " " << c.dy;
        EXPECT_EQ(CPU(0)->ammo, c.gun ? 99 : 100) << c.dx << " " << c.dy;
        EXPECT_EQ(CPU(0)->bombs, c.bomb ? 9 : 10) << c.dx << " " << c.dy;
    }
    // Out of reach the rocket's timer stays run out, and it goes as soon as the enemy is in reach.
    Restock();
    EnemyAt(cVector2(250.0f, 0.0f));
    Pin(CPU(0), PriorityImpedeChopper);
    cCPUPriority* hunt = CPU(0)->priorities[PriorityImpedeChopper];
    hunt->Execute(*CPU(0), 500);
    hunt->Execute(*CPU(0), 500);
    EXPECT_EQ(CPU(0)->rockets, 2);
    EnemyAt(cVector2(190.0f, 0.0f));
    hunt->Execute(*CPU(0), 20);
    EXPECT_EQ(CPU(0)->rockets, 1);
    hunt->Execute(*CPU(0), 2000);  // the next waits 2.5 to 4.5 s
    EXPECT_EQ(CPU(0)->rockets, 1);
}

TEST_F(cAttackTest, TheRaidNeedsBombsAndBulletsAndIsWantedTheMoreUnitsTheEnemyHas) {
    struct Case {
        int bombs, ammo, units;
        float score;
    } cases[] = {{10, 100, 0, 0.0f}, {1, 1, 10, 0.2f},  {10, 100, 25, 0.5f}, {10, 100, 50, 1.0f},
                 {10, 100, 60, 1.0f}, {0, 100, 60, 0.0f}, {10, 0, 60, 0.0f}};
    for (const Case& c : cases) {
        CPU(0)->bombs = c.bombs;
        CPU(0)->ammo = c.ammo;
        while (static_cast<int>(Team(1)->units.size()) < c.units) {
            cTank* tank = Add(1, new cTank(0.0f, 1), 1900.0f);
            tank->visible = Team(1)->units.size() % 2 == 0;  // seen or not, all count
        }
        EXPECT_FLOAT_EQ(Score(PriorityImpedeConvoy), c.score) << c.bombs << " " << c.ammo << " " << c.units;
    }
}

TEST_F(cAttackTest, TheRaidTakesTheNearestEnemyUnitInSight) {
    cTank* far = Add(1, new cTank(0.0f, 1), 1300.0f);
    cInfantry* hidden = Add(1, new cInfantry(0.0f, 1, false), 1020.0f);
    hidden->visible = false;
    cTruck* first = Add(1, new cTruck(0.0f, 1), 900.0f);
    cTruck* tie = Add(1, new cTruck(0.0f, 1), 1130.0f);  // as near as the first: the earlier stays
    Pin(CPU(0), PriorityImpedeConvoy);
    EXPECT_EQ(CPU(0)->GetTarget(), first);
    EXPECT_FALSE(static_cast<cImpedeConvoy*>(CPU(0)->priorities[PriorityImpedeConvoy])->targetIsInfantry);
    (void)far;
    (void)tie;
    cInfantry* engineer = Add(1, new cInfantry(0.0f, 1, true), 1010.0f);
    Pin(CPU(0), PriorityImpedeConvoy);
    EXPECT_EQ(CPU(0)->GetTarget(), engineer);
    EXPECT_TRUE(static_cast<cImpedeConvoy*>(CPU(0)->priorities[PriorityImpedeConvoy])->targetIsInfantry);
}

// A soldier is gunned down from 30 px on the own side of him, looking at him; a vehicle is bombed
// from 75 px above. Either way the weapon works only once the helicopter is there.
TEST_F(cAttackTest, TheRaidGunsSoldiersFromBesideThemAndBombsVehiclesFromAbove) {
    for (bool soldier : {true, false}) {
        Restock();
        Hover(CPU(0), 1000.0f, 100.0f);
        CPU(0)->facing = FacingBack;
        cUnit* target = soldier ? static_cast<cUnit*>(Add(1, new cInfantry(0.0f, 1, false), 1300.0f))
                                : static_cast<cUnit*>(Add(1, new cTank(0.0f, 1), 1300.0f));
        Pin(CPU(0), PriorityImpedeConvoy);
        ASSERT_EQ(CPU(0)->GetTarget(), target);
        cVector2 spot = Centre(*target) + (soldier ? cVector2(-30.0f, -2.0f) : cVector2(0.0f, -75.0f));
        int shotsAway = 0, frames = 0;
        for (; frames < 400; ++frames) {
            bool there = std::abs(Centre(*CPU(0)).x - spot.x) <= 10.0f;
            int stock = soldier ? CPU(0)->ammo : CPU(0)->bombs;
            CPU(0)->Update(20);
            int used = stock - (soldier ? CPU(0)->ammo : CPU(0)->bombs);
            if (!there) shotsAway += used;
            if ((soldier ? CPU(0)->ammo : CPU(0)->bombs) <= (soldier ? 90 : 5)) break;
        }
        EXPECT_LT(frames, 400) << soldier;
        EXPECT_EQ(shotsAway, 0) << soldier;
        EXPECT_NEAR(Centre(*CPU(0)).x, spot.x, 10.0f) << soldier;
        if (soldier) {
            EXPECT_EQ(CPU(0)->facing, FacingAhead);  // looking toward the enemy end, at him
            EXPECT_TRUE(CPU(0)->IsOnGround());        // 2 px above his middle is as low as it goes
        } else {
            EXPECT_NEAR(Centre(*CPU(0)).y, spot.y, 5.0f);
        }
        Team(1)->units.clear();
        delete target;
    }
}
