// Map guns: aimed fire at the enemy helicopter within 128 px, the units that wreck a standing gun,
// the engineers that rebuild a wreck, the shot on the frame of its wreck, and a gun of no side.
#include <vector>

#include "battle/forces/vehicles.h"
#include "battle/world/ground_war_fixture.h"
#include "battle/world/map_gun.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"

namespace {

class cMapGunTest : public cGroundWarTest {
protected:
    // A green gun centred on x 1000 (its centre is at (1000, 228)).
    void StartGun(int hitPoints = 100) {
        StartWith("MAPGUN 1000 " + std::to_string(hitPoints) + " 0\n");
        gun = Find<cMapGun>();
    }
    // Puts a helicopter's centre dx to the right of the gun's centre, its top at y.
    void ChopperAbove(int team, float dx, float y) { Hover(Chopper(team), 1000.0f + dx - 15.0f, y); }

    cMapGun* gun = nullptr;
};

enum Kind { Tank, Truck, Van, Plain, Engineer };

cUnit* Make(Kind kind, int team) {
    switch (kind) {
    case Tank: return new cTank(0.0f, team);
    case Truck: return new cTruck(0.0f, team);
    case Van: return new cVan(0.0f, team);
    default: return new cInfantry(0.0f, team, kind == Engineer);
    }
}

}  // namespace

TEST_F(cMapGunTest, AStandingGunFiresAimedBulletsEvery100MsAtTheEnemyHelicopter) {
    StartGun();
    ASSERT_EQ(gun->position.x, 992.5f);
    ChopperAbove(1, 100.0f, 50.0f);
    std::vector<int> firedOn;
    for (int f = 0; f < 20; ++f) {
        size_t before = Bullets();
        Map().Update(20);
        if (Bullets() > before) firedOn.push_back(f);
    }
    EXPECT_EQ(firedOn, (std::vector<int>{0, 6, 12, 18}));
    const cProjectile* shot = battle->GetProjectiles().list[0];
    EXPECT_EQ(shot->position.x, gun->position.x + 7.0f);
    EXPECT_EQ(shot->position.y, gun->position.y);
    cVector2 aim = CentreOffset(*gun, *Chopper(1));
    EXPECT_NEAR(shot->velocity.Length(), 0.4f, 1e-5f);
    EXPECT_NEAR(shot->velocity.x * aim.y - shot->velocity.y * aim.x, 0.0f, 1e-4f);  // along the aim
    EXPECT_GT(shot->velocity.x, 0.0f);
}

TEST_F(cMapGunTest, ItFiresWhileTheEnemyIsLessThan128PxAwayHorizontallyAtAnyHeight) {
    const struct {
        int team;
        float dx, y;
        bool fires;
    } cases[] = {
        {1, 127.9f, 20.0f, true},  {1, 128.0f, 20.0f, false}, {1, -127.9f, 214.0f, true},
        {1, -128.0f, 214.0f, false}, {1, 0.0f, 120.0f, true},  {0, 0.0f, 120.0f, false},
    };
    for (const auto& c : cases) {
        StartGun();
        ChopperAbove(c.team, c.dx, c.y);
        Map().Update(20);
        EXPECT_EQ(Bullets(), c.fires ? 1u : 0u) << c.team << " " << c.dx << " " << c.y;
        battle->End();
    }
}

TEST_F(cMapGunTest, OnlyAnEnemyTankOrEngineerOnTheGroundWrecksIt) {
    const struct {
        Kind kind;
        int team;
        float lift;  // above the ground
        bool wrecks;
    } cases[] = {
        {Tank, 1, 0.0f, true},   {Engineer, 1, 0.0f, true},  {Truck, 1, 0.0f, false}, {Van, 1, 0.0f, false},
        {Plain, 1, 0.0f, false}, {Tank, 0, 0.0f, false},  {Engineer, 0, 0.0f, false}, {Engineer, 1, 6.0f, false},
    };
    for (const auto& c : cases) {
        StartGun();
        cUnit* unit = Add(c.team, Make(c.kind, c.team), 1000.0f);
        unit->Move(0.0f, -c.lift);
        ASSERT_TRUE(gun->CollidesWith(*unit)) << c.kind;
        Map().Update(20);
        EXPECT_EQ(gun->destroyed, c.wrecks) << c.kind << " " << c.team;
        EXPECT_EQ(gun->frame, 0);  // the wreck shows from the next update on
        if (c.kind == Engineer) {
            EXPECT_EQ(unit->GetType(), c.wrecks ? UnitInfantry : UnitEngineer) << c.team;
        }
        Map().Update(20);
        EXPECT_EQ(gun->frame, c.wrecks ? 1 : 0);
        battle->End();
    }
}

// The shot comes before the destruction in the gun's update.
TEST_F(cMapGunTest, AGunWreckedThisFrameStillFiresIfItsTimerRanOutThenFallsSilent) {
    StartGun();
    ChopperAbove(1, 50.0f, 100.0f);
    Add(1, new cTank(0.0f, 1), 1000.0f);
    Map().Update(20);
    EXPECT_TRUE(gun->destroyed);
    EXPECT_EQ(Bullets(), 1u);
    for (int f = 0; f < 20; ++f) Map().Update(20);
    EXPECT_EQ(Bullets(), 1u);
    EXPECT_EQ(gun->GetIncome(), -2);
    EXPECT_EQ(gun->team, 0);
}

TEST_F(cMapGunTest, AnEngineerOfEitherSideRebuildsAWreckForHisOwnWithTheRecordsHitPoints) {
    const struct {
        int hitPoints, team;
    } cases[] = {{100, 0}, {100, 1}, {0, 1}};
    for (const auto& c : cases) {
        StartGun(c.hitPoints);
        gun->hitPoints = 0;
        Map().Update(20);
        ASSERT_TRUE(gun->destroyed);
        cUnit* engineer = Add(c.team, new cInfantry(0.0f, c.team, true), 1000.0f);
        Map().Update(20);
        EXPECT_EQ(gun->team, c.team);
        EXPECT_EQ(gun->frame, 1);  // the standing gun shows from the next update on
        EXPECT_EQ(engineer->GetType(), UnitInfantry);
        EXPECT_LT(engineer->frame, 4);
        // A record of no hit points gives a gun that falls again at once.
        EXPECT_EQ(gun->destroyed, c.hitPoints <= 0) << c.hitPoints;
        EXPECT_EQ(gun->hitPoints, c.hitPoints);
        if (c.hitPoints > 0) {
            // The new owner's enemy is the one fired at.
            engineer->Move(200.0f, 0.0f);
            ChopperAbove(c.team, 0.0f, 100.0f);
            ChopperAbove(OtherTeam(c.team), 300.0f, 100.0f);
            size_t before = Bullets();
            Map().Update(20);
            EXPECT_EQ(Bullets(), before);
            ChopperAbove(OtherTeam(c.team), 0.0f, 150.0f);
            Map().Update(20);
            EXPECT_EQ(Bullets(), before + 1);
        }
        battle->End();
    }
}

// The reader refuses such a record; a gun built of no side guards itself all the same.
TEST_F(cMapGunTest, AGunOfNeitherSideFiresAtNothingAndIsWreckedByNothing) {
    StartWith("");
    gun = new cMapGun(1000.0f, 100, 2);
    Map().objects.push_back(gun);  // the map deletes it
    ChopperAbove(0, 10.0f, 100.0f);
    ChopperAbove(1, -10.0f, 150.0f);
    Add(0, new cTank(0.0f, 0), 1000.0f);
    Add(1, new cInfantry(0.0f, 1, true), 1000.0f);
    for (int f = 0; f < 20; ++f) Map().Update(20);
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_FALSE(gun->destroyed);
    EXPECT_EQ(gun->hitPoints, 100);
}
