// Bunkers and super bunkers: the door window, capture, garrison and the fight at the door, the
// balloon an owned bunker flies, the wreck, the super bunker's guns, and the soldiers the doors
// must not count: one carried in a helicopter, one already taken in by another door.
#include <vector>

#include "battle/forces/vehicles.h"
#include "battle/world/balloon.h"
#include "battle/world/bunker.h"
#include "battle/world/ground_war_fixture.h"
#include "battle/world/map_gun.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"

TEST_F(cGroundWarTest, ANeutralBunkerIsCapturedOnTheFrameASoldierReachesItsDoor) {
    // The soldier is 10 wide: his box must reach 20 px in and start at most 27 px in.
    const struct {
        float d;
        bool atDoor;
    } cases[] = {{9.5f, false}, {10.0f, true}, {27.0f, true}, {27.5f, false}};
    for (const auto& c : cases) {
        StartWith("BUNKER 1000 100 2 0\n");
        cBunker* bunker = Find<cBunker>();
        ASSERT_EQ(bunker->frame, 2);
        cInfantry* soldier = Soldier(0, bunker->position.x + c.d);
        ASSERT_EQ(soldier->GetWidth(), 10);
        Map().Update(20);
        EXPECT_EQ(soldier->absorbed, c.atDoor) << c.d;
        EXPECT_EQ(bunker->team, c.atDoor ? 0 : 2) << c.d;
        EXPECT_EQ(bunker->frame, c.atDoor ? 0 : 2) << c.d;
        EXPECT_EQ(bunker->occupants, c.atDoor ? 1 : 0) << c.d;
        if (c.atDoor) {
            // The string and its balloon, appended during the walk and updated in it.
            ASSERT_EQ(Map().objects.size(), 3u);
            cBalloon* balloon = Find<cBalloon>();
            ASSERT_NE(balloon, nullptr);
            EXPECT_EQ(balloon->position.x, bunker->position.x + 5.0f);
            EXPECT_EQ(balloon->position.y, bunker->position.y);
            EXPECT_EQ(balloon->team, 0);
            EXPECT_EQ(balloon->frame, 0);
            ASSERT_EQ(bunker->balloonString, Find<cBalloonString>());
            EXPECT_EQ(bunker->balloonString->balloon, balloon);
            EXPECT_EQ(bunker->balloonString->anchor, bunker);
        } else {
            EXPECT_EQ(Map().objects.size(), 1u);
        }
        Team(0)->UpdateUnits(20);
        EXPECT_EQ(Team(0)->units.size(), c.atDoor ? 0u : 1u) << c.d;  // he went in
        battle->End();
    }
}

// The door's integer gate turns away no soldier the window itself holds: buildings at fractions
// of a pixel, on either side of 0 and far out on the widest field a map may give, soldiers of
// both widths stepped through the window's edges by fractions of a pixel.
TEST_F(cGroundWarTest, TheDoorsIntegerGateTurnsAwayNoSoldierInTheWindow) {
    StartWith("BUNKER 1000 100 2 0\nSUPERBUNKER 1400 2 0\n");
    const float lefts[] = {1000.0f, 1000.5f, 0.25f, -17.75f, 29940.5f, -29990.25f};
    cInfantry* soldiers[] = {Soldier(0, 0.0f), Soldier(0, 0.0f, true)};
    for (cMapObject* building : Map().objects) {
        for (float left : lefts) {
            building->SetPosition(left, building->position.y);
            for (cInfantry* soldier : soldiers) {
                for (float d = 10.0f; d <= 34.0f; d += 1.0f / 32.0f) {
                    soldier->SetPosition(left + d, soldier->position.y);
                    volatile float from = soldier->position.x - building->position.x;
                    volatile float reach = from + static_cast<float>(soldier->GetWidth());
                    bool inWindow = reach >= 20.0f && from <= 27.0f;
                    ASSERT_EQ(AtDoor(*building, *soldier), inWindow) << left << " " << d;
                }
            }
        }
    }
    battle->End();
}

TEST_F(cGroundWarTest, AnEnemyAtTheDoorNeutralisesAOneSoldierBunkerAndASecondRecapturesIt) {
    StartWith("BUNKER 1000 100 1 1\n");
    cBunker* bunker = Find<cBunker>();
    ASSERT_EQ(bunker->frame, 1);
    cBalloonString* oldString = bunker->balloonString;
    ASSERT_NE(oldString, nullptr);
    cBalloon* oldBalloon = oldString->balloon;
    cInfantry* first = Soldier(0, bunker->position.x + 15.0f);
    cInfantry* second = Soldier(0, bunker->position.x + 20.0f);
    Map().Update(20);
    EXPECT_TRUE(first->absorbed);
    EXPECT_TRUE(second->absorbed);
    EXPECT_EQ(bunker->team, 0);
    EXPECT_EQ(bunker->occupants, 1);
    EXPECT_EQ(bunker->frame, 0);
    ASSERT_NE(bunker->balloonString, nullptr);
    EXPECT_NE(bunker->balloonString, oldString);
    EXPECT_EQ(bunker->balloonString->balloon->team, 0);
    EXPECT_EQ(oldString->balloon, nullptr);  // let go
    Map().Update(20);                        // the old string removes itself; its balloon is loose
    EXPECT_EQ(Count<cBalloonString>(), 1);
    EXPECT_EQ(Count<cBalloon>(), 2);
    EXPECT_EQ(oldBalloon->team, 2);
    EXPECT_EQ(oldBalloon->string, nullptr);
}

TEST_F(cGroundWarTest, TheDoorRulesCountTheGarrison) {
    const struct {
        const char* record;
        int soldierTeam;
        int team, occupants;
        bool absorbed;
    } cases[] = {
        {"BUNKER 1000 100 2 0\n", 0, 0, 1, true},   // the captor goes in
        {"BUNKER 1000 100 2 2\n", 1, 1, 2, true},   // taken in, but the record's count stands
        {"BUNKER 1000 100 0 1\n", 0, 0, 1, false},  // full: he stays outside
        {"BUNKER 1000 100 0 0\n", 0, 0, 1, true},
        {"BUNKER 1000 100 1 2\n", 0, 1, 1, true},   // he falls at the door and takes one with him
        {"BUNKER 1000 100 1 0\n", 0, 2, -1, true},  // an empty owned bunker goes below zero
    };
    for (const auto& c : cases) {
        StartWith(c.record);
        cBunker* bunker = Find<cBunker>();
        cInfantry* soldier = Soldier(c.soldierTeam, bunker->position.x + 15.0f);
        Map().Update(20);
        EXPECT_EQ(bunker->team, c.team) << c.record;
        EXPECT_EQ(bunker->occupants, c.occupants) << c.record;
        EXPECT_EQ(soldier->absorbed, c.absorbed) << c.record;
        EXPECT_EQ(soldier->health, 100) << c.record;
        EXPECT_EQ(bunker->balloonString != nullptr, c.team != 2) << c.record;
        battle->End();
    }
}

TEST_F(cGroundWarTest, AfterANeutralisationToMinusOneTheNewOwnerNeedsTwoSoldiers) {
    StartWith("BUNKER 1000 100 1 0\n");
    cBunker* bunker = Find<cBunker>();
    float door = bunker->position.x + 15.0f;
    Soldier(0, door);
    Frame();
    ASSERT_EQ(bunker->team, 2);
    ASSERT_EQ(bunker->occupants, -1);
    Soldier(0, door);
    Frame();
    EXPECT_EQ(bunker->team, 0);
    EXPECT_EQ(bunker->occupants, 0);
    Soldier(0, door);
    Frame();
    EXPECT_EQ(bunker->occupants, 1);
    cInfantry* outside = Soldier(0, door);
    Frame();
    EXPECT_EQ(bunker->occupants, 1);
    EXPECT_FALSE(outside->absorbed);
}

// Team 0's soldiers are seen first: team 0 captures, and team 1's then fights the new garrison.
TEST_F(cGroundWarTest, BothSidesAtANeutralDoorTeamZeroFirst) {
    StartWith("BUNKER 1000 100 2 0\n");
    cBunker* bunker = Find<cBunker>();
    cInfantry* blue = Soldier(1, bunker->position.x + 15.0f);
    cInfantry* green = Soldier(0, bunker->position.x + 16.0f);
    Map().Update(20);
    EXPECT_TRUE(green->absorbed);
    EXPECT_TRUE(blue->absorbed);
    EXPECT_EQ(bunker->team, 2);
    EXPECT_EQ(bunker->occupants, 0);
    EXPECT_EQ(bunker->balloonString, nullptr);
}

TEST_F(cGroundWarTest, AWreckIgnoresSoldiersLetsItsBalloonGoAndKeepsItsSide) {
    StartWith("BUNKER 1000 0 0 1\n");  // no hit points: it falls on its first update
    cBunker* bunker = Find<cBunker>();
    cBalloon* balloon = Find<cBalloon>();
    Map().Update(20);
    EXPECT_TRUE(bunker->destroyed);
    EXPECT_EQ(bunker->frame, 0);  // the wreck shows from the next frame on
    EXPECT_NE(bunker->balloonString, nullptr);
    cInfantry* enemy = Soldier(1, bunker->position.x + 15.0f);
    Map().Update(20);
    EXPECT_EQ(bunker->frame, 3);
    EXPECT_EQ(bunker->balloonString, nullptr);
    Map().Update(20);
    EXPECT_EQ(Count<cBalloonString>(), 0);
    EXPECT_EQ(balloon->team, 2);
    EXPECT_FALSE(enemy->absorbed);
    EXPECT_EQ(bunker->team, 0);
    EXPECT_EQ(bunker->occupants, 1);
    EXPECT_EQ(Map().GetBunkerShare(0), 1.0f);
}

// 10 a tick, and 1 for each bunker, 2 for each super bunker, -2 for each map gun the side owns,
// wrecks included.
TEST_F(cGroundWarTest, IncomeCountsOwnedBunkersSuperBunkersAndMapGuns) {
    StartWith(
        "BUNKER 300 100 0 1\nBUNKER 500 0 0 1\nSUPERBUNKER 700 0 0\nMAPGUN 900 0 0\n"
        "BUNKER 1100 100 1 1\nSUPERBUNKER 1300 1 0\nSUPERBUNKER 1500 1 0\nMAPGUN 1700 100 1\n"
        "BUNKER 1000 100 2 0\nSUPERBUNKER 1200 2 0\n");
    Frame();
    ASSERT_TRUE(Find<cBunker>(1)->destroyed);
    ASSERT_TRUE(Find<cMapGun>(0)->destroyed);
    const int expected[2] = {10 + 1 + 1 + 2 - 2, 10 + 1 + 2 + 2 - 2};
    for (int t = 0; t < 2; ++t) {
        Team(t)->cash = 0;
        Team(t)->incomeTimer = 5000;
        Team(t)->cTeam::Update(20);
        EXPECT_EQ(Team(t)->cash, expected[t]) << t;
    }
}

TEST_F(cGroundWarTest, ASuperBunkerFiresBothWaysEvery200MsAtAnEnemyVehicleNearby) {
    for (int owner = 0; owner < 2; ++owner) {
        StartWith("SUPERBUNKER 1000 " + std::to_string(owner) + " 0\n");
        cSuperBunker* bunker = Find<cSuperBunker>();
        EXPECT_TRUE(bunker->CollidesWithChopper(0) && bunker->CollidesWithChopper(1));
        Add(OtherTeam(owner), new cTank(0.0f, OtherTeam(owner)), 1100.0f);
        std::vector<int> firedOn;
        for (int f = 0; f < 40; ++f) {
            size_t before = Bullets();
            Map().Update(20);
            if (Bullets() == before) continue;
            EXPECT_EQ(Bullets() - before, 2u);
            firedOn.push_back(f);
        }
        EXPECT_EQ(firedOn, (std::vector<int>{0, 11, 22, 33})) << owner;
        // One from the right-hand gun flying right, one from the left-hand gun flying left.
        const std::vector<cProjectile*>& shots = battle->GetProjectiles().list;
        ASSERT_GE(shots.size(), 2u);
        const cProjectile* right = shots[0]->velocity.x > 0.0f ? shots[0] : shots[1];
        const cProjectile* left = right == shots[0] ? shots[1] : shots[0];
        EXPECT_EQ(right->position.x, bunker->position.x + 48.0f) << owner;
        EXPECT_GT(right->velocity.x, 0.0f) << owner;
        EXPECT_EQ(left->position.x, bunker->position.x) << owner;
        EXPECT_LT(left->velocity.x, 0.0f) << owner;
        EXPECT_EQ(right->position.y, bunker->position.y + 21.0f);
        EXPECT_EQ(left->position.y, bunker->position.y + 21.0f);
        battle->End();
    }
}

TEST_F(cGroundWarTest, OnlyEnemyVehiclesAndEngineersWithin128PxArmASuperBunker) {
    enum Kind { Tank, Van, Engineer, Soldier };
    const struct {
        Kind kind;
        int team;
        float dx;
        bool fires;
    } cases[] = {
        {Tank, 1, 128.0f, true}, {Tank, 1, -128.0f, true}, {Tank, 1, 128.5f, false}, {Van, 1, 60.0f, true},
        {Engineer, 1, 60.0f, true}, {Soldier, 1, 60.0f, false}, {Tank, 0, 60.0f, false}, {Engineer, 0, 60.0f, false},
    };
    for (const auto& c : cases) {
        StartWith("SUPERBUNKER 1000 0 0\n");
        cUnit* unit = nullptr;
        switch (c.kind) {
        case Tank: unit = new cTank(0.0f, c.team); break;
        case Van: unit = new cVan(0.0f, c.team); break;
        default: unit = new cInfantry(0.0f, c.team, c.kind == Engineer); break;
        }
        Add(c.team, unit, 1000.0f + c.dx);
        Map().Update(20);
        EXPECT_EQ(Bullets(), c.fires ? 2u : 0u) << c.kind << " " << c.team << " " << c.dx;
        battle->End();
    }
}

TEST_F(cGroundWarTest, ASuperBunkerShootsEnemiesAtItsDoorWhileGarrisoned) {
    const struct {
        const char* record;
        int soldierTeam;
        int team, occupants;
        bool absorbed, killed;
    } cases[] = {
        {"SUPERBUNKER 1000 1 3\n", 0, 1, 2, false, true},   // shot at the door
        {"SUPERBUNKER 1000 1 1\n", 0, 2, 0, true, false},   // the last of the garrison falls with him
        {"SUPERBUNKER 1000 0 5\n", 0, 0, 5, false, false},  // full: he stays outside
        {"SUPERBUNKER 1000 0 4\n", 0, 0, 5, true, false},
        {"SUPERBUNKER 1000 2 0\n", 1, 1, 1, true, false},   // captured, and the captor goes in
    };
    for (const auto& c : cases) {
        StartWith(c.record);
        cSuperBunker* bunker = Find<cSuperBunker>();
        cInfantry* soldier = Soldier(c.soldierTeam, bunker->position.x + 15.0f);
        Map().Update(20);
        EXPECT_EQ(bunker->team, c.team) << c.record;
        EXPECT_EQ(bunker->occupants, c.occupants) << c.record;
        EXPECT_EQ(soldier->absorbed, c.absorbed) << c.record;
        EXPECT_EQ(soldier->health <= 0, c.killed) << c.record;
        EXPECT_EQ(bunker->frame, 0);
        battle->End();
    }
}

// He stays in his side's list, hidden, where he was picked up: the doors must not see him.
TEST_F(cGroundWarTest, ASoldierCarriedOverADoorChangesNothingThereBeforeOrAfterHisDrop) {
    const char* records[] = {"BUNKER 1000 100 2 0\n", "BUNKER 1000 100 1 1\n", "SUPERBUNKER 1000 2 0\n",
                             "SUPERBUNKER 1000 1 3\n"};
    for (const char* record : records) {
        StartWith(record);
        cMapObject* building = Map().objects.back();
        int team = building->team;
        cInfantry* soldier = Soldier(0, building->position.x + 15.0f);
        cChopper* chopper = Chopper(0);
        soldier->SetCarried(true);  // as the helicopter takes him aboard
        chopper->passengers.push_back(soldier);
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(building->team, team) << record;
        EXPECT_FALSE(soldier->absorbed) << record;
        EXPECT_EQ(soldier->health, 100) << record;
        Hover(chopper, 1500.0f, 100.0f);
        chopper->DropPassenger();
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(building->team, team) << record;
        ASSERT_EQ(Team(0)->units.size(), 1u) << record;
        EXPECT_TRUE(soldier->falling) << record;
        battle->End();
    }
}

// One soldier in two overlapping door windows is counted by the first building alone.
TEST_F(cGroundWarTest, ASoldierTakenInByOneDoorIsNotCountedByTheNext) {
    const char* second[] = {"BUNKER 1010 100 2 0\n", "SUPERBUNKER 1010 2 0\n"};
    for (const char* record : second) {
        StartWith(std::string("BUNKER 1000 100 2 0\n") + record);
        cMapObject* first = Map().objects[0];
        cMapObject* next = Map().objects[1];
        cInfantry* soldier = Soldier(0, 1000.0f);
        ASSERT_TRUE(AtDoor(*first, *soldier) && AtDoor(*next, *soldier));
        Map().Update(20);
        EXPECT_EQ(first->team, 0) << record;
        EXPECT_EQ(next->team, 2) << record;
        battle->End();
    }
}
