// Ground units and the vehicles: the front test, driving, the tank's targets and shots, running
// soldiers over, the truck's missile, the van at the enemy pad, leaving the map and smoking.
// Each vehicle is updated by hand, so that it alone draws random numbers.
#include <cstdlib>
#include <vector>

#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "frame/numeric.h"

namespace {

enum Kind { Tank, Truck, Van };

cUnit* Make(Kind kind, int team) {
    switch (kind) {
    case Tank: return new cTank(0.0f, team);
    case Truck: return new cTruck(0.0f, team);
    default: return new cVan(0.0f, team);
    }
}

}  // namespace

TEST_F(cForcesTest, FrontTestCountsExactlyTheRangeAndCallsLevelBehind) {
    StartField();
    struct Case {
        int team;
        float dx;
        int result;
    } cases[] = {{0, 128.0f, 1},  {0, 128.5f, 0},  {0, 0.0f, -1},  {0, -128.0f, -1},
                 {0, -128.5f, 0}, {1, -128.0f, 1}, {1, 40.0f, -1}, {1, 0.0f, -1}};
    for (const Case& c : cases) {
        cTank tank(0.0f, c.team);
        cInfantry soldier(0.0f, OtherTeam(c.team), false);
        tank.SetPosition(1000.0f - 15.0f, tank.position.y);
        soldier.SetPosition(1000.0f + c.dx - 5.0f, soldier.position.y);
        EXPECT_EQ(tank.FrontTest(soldier, 128.0f), c.result) << c.team << " " << c.dx;
    }
}

// The columns the scans over a side look in hold every unit the front test passes, whichever
// way the truncations go: at fractions of a pixel along both ends of the range and past the
// scanner's centre, on either side of 0 and far out on the widest field a map may give.
TEST_F(cForcesTest, TheSightColumnsHoldEveryUnitTheFrontTestPasses) {
    StartField();
    const float scanners[] = {1000.0f, 0.3f, -3.7f, 60.55f, 29990.6f, -29990.4f};
    for (int team = 0; team < 2; ++team) {
        cTank tank(0.0f, team);
        cInfantry soldier(0.0f, team, false);
        cTank otherTank(0.0f, OtherTeam(team));
        cInfantry otherSoldier(0.0f, OtherTeam(team), false);
        for (cUnit* scanner : {static_cast<cUnit*>(&tank), static_cast<cUnit*>(&soldier)}) {
            for (float x : scanners) {
                scanner->SetPosition(x, scanner->position.y);
                float centre = MidX(*scanner);
                for (float range : {128.0f, 48.0f}) {
                    cPixelSpan sight = scanner->SightColumns(range), ahead = scanner->AheadColumns();
                    for (cUnit* other : {static_cast<cUnit*>(&otherTank), static_cast<cUnit*>(&otherSoldier)}) {
                        float half = 0.5f * static_cast<float>(other->GetWidth());
                        for (float dx = -range - 6.0f; dx <= range + 6.0f; dx += 1.0f / 16.0f) {
                            other->SetPosition(centre + dx - half, other->position.y);
                            int front = scanner->FrontTest(*other, range);
                            const cPixelSpan& c = other->Columns();
                            bool inSight = c.first <= sight.last && c.last >= sight.first;
                            bool inAhead = c.first <= ahead.last && c.last >= ahead.first;
                            ASSERT_TRUE(front == 0 || inSight) << team << " " << x << " " << range << " " << dx;
                            ASSERT_TRUE(front <= 0 || inAhead) << team << " " << x << " " << range << " " << dx;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(cForcesTest, VehiclesDriveAt25PxASecondTowardTheEnemy) {
    StartField();
    for (Kind kind : {Tank, Truck, Van}) {
        for (int team = 0; team < 2; ++team) {
            cUnit* unit = Add(team, Make(kind, team), 1000.0f);
            EXPECT_EQ(unit->IsOnGround(), true);
            float x = unit->position.x;
            for (int i = 0; i < 50; ++i) EXPECT_EQ(unit->Update(20), 0);
            EXPECT_FLOAT_EQ(unit->position.x - x, team == 0 ? 25.0f : -25.0f) << kind << " " << team;
        }
    }
}

TEST_F(cForcesTest, ATankStopsAt48PxAndFiresOnAFreshTimerEachShot) {
    StartField();
    cTank* tank = Add(0, new cTank(0.0f, 0), 900.0f);
    Add(1, new cVan(0.0f, 1), 1000.0f);  // never updated: it stands still
    const unsigned seed = 7;
    SeedRandom(seed);
    std::vector<int> shots;
    for (int frame = 1; frame <= 300; ++frame) {
        int before = tank->fireTimer;
        tank->Update(20);
        if (frame > 1 && tank->fireTimer > before) shots.push_back(frame);
    }
    // The same draws, made in the same order: each shot's bullet draws its damage before the
    // tank draws its next timer.
    SeedRandom(seed);
    std::vector<int> expected;
    int timer = 200 + RandomInt(50);
    for (int frame = 1; frame <= 300; ++frame) {
        timer -= 20;
        if (timer <= 0) {
            expected.push_back(frame);
            RandomInt(20);
            timer = 200 + RandomInt(50);
        }
    }
    EXPECT_EQ(shots, expected);
    ASSERT_GE(shots.size(), 20u);
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 10);
        EXPECT_LE(shots[i] - shots[i - 1], 13);
    }
    EXPECT_EQ(tank->velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(1000.0f - MidX(*tank), 47.5f);  // the first distance below 48, half a px a frame
}

TEST_F(cForcesTest, ATanksTargetIsTheLastAheadOrALandedHelicopterNearby) {
    enum Enemy { SoldierAt40, TankAt100, SoldierAt80, LandedHeliBehind, FlyingHeliBehind, LandedHeliAt40, TankAt130 };
    struct Case {
        std::vector<Enemy> enemies;  // in list order
        float speed;                 // of the tank afterwards, in px/ms
        bool shoots;
    } cases[] = {
        {{SoldierAt40, TankAt100}, 0.025f, true},   {{TankAt100, SoldierAt40}, 0.0125f, false},
        {{SoldierAt80}, 0.025f, true},               {{LandedHeliBehind}, 0.025f, true},
        {{FlyingHeliBehind}, 0.025f, false},         {{LandedHeliAt40}, 0.0f, true},
        {{TankAt130}, 0.025f, false},                {{SoldierAt40, LandedHeliBehind}, 0.025f, true},
    };
    for (const Case& c : cases) {
        StartField();
        cTank* tank = Add(0, new cTank(0.0f, 0), 1000.0f);
        for (Enemy e : c.enemies) {
            switch (e) {
            case SoldierAt40: Add(1, new cInfantry(0.0f, 1, false), 1040.0f); break;
            case TankAt100: Add(1, new cTank(0.0f, 1), 1100.0f); break;
            case SoldierAt80: Add(1, new cInfantry(0.0f, 1, false), 1080.0f); break;
            case LandedHeliBehind: Land(Chopper(1), 900.0f - 15.0f); break;
            case FlyingHeliBehind: Hover(Chopper(1), 900.0f - 15.0f, 150.0f); break;
            case LandedHeliAt40: Land(Chopper(1), 1040.0f - 15.0f); break;
            case TankAt130: Add(1, new cTank(0.0f, 1), 1130.0f); break;
            }
        }
        tank->Update(20);
        EXPECT_FLOAT_EQ(tank->velocity.x, c.speed) << c.enemies.size() << " " << c.enemies[0];
        EXPECT_EQ(tank->hasTarget, c.shoots) << c.enemies.size() << " " << c.enemies[0];
        battle->End();
    }
}

TEST_F(cForcesTest, VehiclesRunOverEnemySoldiersAhead) {
    struct Case {
        Kind kind;
        bool engineer;
        float offset;
        bool killed;
    } cases[] = {{Tank, false, 8.0f, true}, {Truck, false, 8.0f, true}, {Van, true, 8.0f, true},
                 {Tank, false, -8.0f, false}, {Van, false, -8.0f, false}};
    for (const Case& c : cases) {
        StartField();
        cUnit* vehicle = Add(0, Make(c.kind, 0), 1000.0f);
        cUnit* soldier = Add(1, new cInfantry(0.0f, 1, c.engineer), 1000.0f + c.offset);
        ASSERT_TRUE(vehicle->CollidesWith(*soldier));
        vehicle->Update(20);
        EXPECT_EQ(soldier->health <= 0, c.killed) << c.kind << " " << c.offset;
        battle->End();
    }
}

TEST_F(cForcesTest, ATruckFiresItsOneMissileAtTheEnemyHelicopterInReach) {
    enum Where { Above, LandedBehind, TooFar };
    struct Case {
        Where where;
        bool fires;
    } cases[] = {{Above, true}, {LandedBehind, true}, {TooFar, false}};
    for (const Case& c : cases) {
        StartField();
        cTruck* truck = static_cast<cTruck*>(Add(0, new cTruck(0.0f, 0), 1000.0f));
        cChopper* enemy = Chopper(1);
        if (c.where == Above) Hover(enemy, 1000.0f - 15.0f, 117.0f);  // centres 100 px apart
        if (c.where == LandedBehind) Land(enemy, 900.0f - 15.0f);
        if (c.where == TooFar) Land(enemy, 1130.5f - 15.0f);
        truck->Update(20);
        EXPECT_EQ(truck->missileLoaded, !c.fires) << c.where;
        EXPECT_EQ(truck->frame, c.fires ? 1 : 0) << c.where;
        truck->Update(20);
        EXPECT_EQ(truck->missileLoaded, !c.fires) << c.where;
        battle->End();
    }
}

// The enemy pads stand at x 1872 (team 1's) and 64 (team 0's), 64 px wide.
TEST_F(cForcesTest, AVanAtTheEnemyPadReportsTheWinAndStays) {
    struct Case {
        int team;
        float x;
        int result;
    } cases[] = {{0, 1783.0f, StatusWon}, {0, 1782.0f, 0}, {1, 191.5f, StatusWon}, {1, 192.0f, 0}};
    for (const Case& c : cases) {
        StartField();
        cUnit* van = Add(c.team, new cVan(0.0f, c.team), 0.0f);
        van->SetPosition(c.x, van->position.y);
        EXPECT_EQ(van->Update(20), c.result) << c.team << " " << c.x;
        EXPECT_EQ(van->position.x == c.x, c.result == StatusWon) << c.team << " " << c.x;
        if (c.result == StatusWon) {
            van->health = 0;  // out of harm's way there
            EXPECT_EQ(van->Update(20), StatusWon);
            EXPECT_EQ(van->position.x, c.x);
        }
        battle->End();
    }
}

// A unit that leaves at the enemy end goes without a blast, so draws no random number.
TEST_F(cForcesTest, LeavingTheMapRemovesWithoutADeath) {
    struct Case {
        int team;
        float x;
        bool dead;
    } cases[] = {{0, 2000.0f, false}, {1, -30.0f, false}, {0, 1000.0f, true}};
    StartField();
    for (const Case& c : cases) {
        cUnit* tank = Add(c.team, new cTank(0.0f, c.team), 0.0f);
        tank->SetPosition(c.x, tank->position.y);
        if (c.dead) tank->Kill();
        SeedRandom(3);
        int first = NextRandom();
        SeedRandom(3);
        EXPECT_EQ(tank->Update(20), 1) << c.team << " " << c.x;
        EXPECT_EQ(NextRandom() == first, !c.dead) << c.team << " " << c.x;
    }
}

// Smoke shows as the puff timer starting over.
TEST_F(cForcesTest, DamagedVehiclesSmokeFasterTheWorseTheDamage) {
    struct Case {
        int health, puffs;  // in 2000 ms at 20 ms a frame
    } cases[] = {{300, 0}, {210, 0}, {209, 2}, {105, 2}, {104, 6}};
    StartField();
    for (const Case& c : cases) {
        cUnit* tank = Add(0, new cTank(0.0f, 0), 500.0f);
        tank->health = c.health;
        int puffs = 0;
        for (int i = 0; i < 100; ++i) {
            int before = tank->smokeTimer;
            tank->Update(20);
            if (tank->smokeTimer < before) ++puffs;
        }
        EXPECT_EQ(puffs, c.puffs) << c.health;
        if (c.health == 300) {
            tank->health = 200;  // the healthy tank's timer has kept counting: it puffs at once
            tank->Update(20);
            EXPECT_EQ(tank->smokeTimer, 0);
        }
    }
}
