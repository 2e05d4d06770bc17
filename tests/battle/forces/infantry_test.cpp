// Soldiers and engineers: walking, the first enemy ahead and the shots at it, the landed enemy
// helicopter, the fall with and without a parachute, standing on the ground by the frame shown,
// graves, the engineer's role, and a squad bought, carried and dropped with the real soldiers.
// Each soldier is updated by hand, so that it alone draws random numbers.
#include <cstdlib>
#include <vector>

#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "battle/world/effects.h"
#include "battle/world/projectile.h"
#include "frame/numeric.h"

namespace {

class cInfantryTest : public cForcesTest {
protected:
    // Dropped by the side's helicopter hovering with its top at y above x.
    cInfantry* Dropped(int team, float x, float y) {
        cInfantry* s = Soldier(team, 500.0f);
        cChopper* chopper = Chopper(team);
        s->SetCarried(true);
        chopper->passengers.push_back(s);
        Hover(chopper, x, y);
        chopper->DropPassenger();
        return s;
    }
    size_t Bullets() { return battle->GetProjectiles().list.size(); }
};

bool OnTheGroundLine(const cUnit& u) { return u.position.y + static_cast<float>(u.GetHeight()) == 236.0f; }

}  // namespace

TEST_F(cInfantryTest, SoldiersWalkAt25PxASecondAndStepAFrameEvery200Ms) {
    StartField();
    const struct {
        int team;
        bool engineer;
        int first;
    } cases[] = {{0, false, 0}, {1, false, 0}, {0, true, 8}};
    for (const auto& c : cases) {
        cInfantry* s = Soldier(c.team, 1000.0f, c.engineer);
        EXPECT_TRUE(OnTheGroundLine(*s));
        EXPECT_EQ(s->GetType(), c.engineer ? UnitEngineer : UnitInfantry);
        float x = s->position.x;
        std::vector<int> steps;
        int shown = s->frame;
        for (int f = 0; f < 50; ++f) {
            ASSERT_EQ(s->Update(20), 0);
            if (s->frame == shown) continue;
            EXPECT_EQ(s->frame, c.first + (shown - c.first + 1) % 4);
            ASSERT_GE(s->frame, c.first);
            shown = s->frame;
            steps.push_back(f);
        }
        EXPECT_NEAR(s->position.x - x, c.team == 0 ? 25.0f : -25.0f, 1e-3f);
        ASSERT_GE(steps.size(), 4u);
        for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 10);
        EXPECT_LE(steps[0], 10);
    }
}

// At dt 1 the shots come exactly on the fire timer: 400 to 499 ms apart, the first as long after
// the target was acquired.
TEST_F(cInfantryTest, ASoldierTakesTheFirstEnemyAheadStopsAt48PxAndShootsEvery400To499Ms) {
    for (int soldierFirst = 0; soldierFirst < 2; ++soldierFirst) {
        StartField();
        cInfantry* s = Soldier(0, 1000.0f);
        if (soldierFirst) Soldier(1, 1040.0f);
        Add(1, new cTank(0.0f, 1), 1100.0f);
        if (!soldierFirst) Soldier(1, 1040.0f);
        int shown = s->frame;
        bool animated = false;
        std::vector<int> shots;
        for (int ms = 1; ms <= 2000; ++ms) {
            size_t before = Bullets();
            s->Update(1);
            animated = animated || s->frame != shown;
            if (Bullets() > before) shots.push_back(ms);
            if (shots.size() == 1 && Bullets() > before) {
                const cProjectile* shot = battle->GetProjectiles().list.back();
                EXPECT_NEAR(shot->position.x, s->position.x - s->velocity.x + 12.0f, 1e-3f);  // before his step
                EXPECT_EQ(shot->position.y, s->position.y + 11.0f);
                EXPECT_GT(shot->velocity.x, 0.0f);
            }
        }
        EXPECT_TRUE(s->hasTarget);
        // The tank first: he walks on toward it. The soldier 40 px ahead first: he stands and shoots.
        EXPECT_EQ(s->velocity.x, soldierFirst ? 0.0f : 0.025f) << soldierFirst;
        EXPECT_EQ(animated, !soldierFirst) << soldierFirst;
        ASSERT_GE(shots.size(), 4u);
        EXPECT_GE(shots[0], 400);
        EXPECT_LE(shots[0], 499);
        for (size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GE(shots[i] - shots[i - 1], 400);
            EXPECT_LE(shots[i] - shots[i - 1], 499);
        }
        battle->End();
    }
}

TEST_F(cInfantryTest, ALandedEnemyHelicopterAheadWithin128PxIsTheTarget) {
    const struct {
        float dx;
        bool landed, walksOn;
    } cases[] = {{100.0f, true, true}, {128.0f, true, true}, {-100.0f, true, false}, {100.0f, false, false},
                 {130.0f, true, false}};
    for (const auto& c : cases) {
        StartField();
        cInfantry* s = Soldier(0, 1000.0f);
        Soldier(1, 1040.0f);  // listed, and near enough to stop him
        cChopper* enemy = Chopper(1);
        if (c.landed)
            Land(enemy, 1000.0f + c.dx - 15.0f);
        else
            Hover(enemy, 1000.0f + c.dx - 15.0f, 100.0f);
        s->Update(20);
        EXPECT_TRUE(s->hasTarget);
        EXPECT_EQ(s->velocity.x, c.walksOn ? 0.025f : 0.0f) << c.dx << " " << c.landed;
        battle->End();
    }
}

TEST_F(cInfantryTest, DroppedHighTheParachuteOpensAfter200MsHeSinksAndWalksOnButDiesAtASecondDrop) {
    StartField();
    cInfantry* s = Dropped(0, 1000.0f, 100.0f);
    EXPECT_EQ(s->position.x, 1020.0f);
    EXPECT_TRUE(s->visible);
    for (int f = 1; f <= 10; ++f) {
        ASSERT_EQ(s->Update(20), 0);
        EXPECT_TRUE(s->falling);
        EXPECT_TRUE(s->frame >= 4 && s->frame <= 6) << f;
        EXPECT_FLOAT_EQ(s->velocity.y, 0.05f + 0.001f * static_cast<float>(20 * f));
    }
    s->Update(20);  // 220 ms of falling
    EXPECT_TRUE(s->parachuteOpen);
    EXPECT_FALSE(s->hasParachute);
    EXPECT_EQ(s->frame, 7);
    EXPECT_EQ(s->velocity.x, 0.0f);
    EXPECT_EQ(s->velocity.y, 0.05f);
    int updates = 0;
    while (s->falling && updates < 1000) {
        ASSERT_EQ(s->Update(20), 0);
        ++updates;
        if (s->falling) {
            EXPECT_EQ(s->frame, 7);
        }
    }
    EXPECT_GT(updates, 70);  // a pixel a frame, for the last 80 px or so
    EXPECT_FALSE(s->parachuteOpen);
    EXPECT_LT(s->frame, 4);
    EXPECT_TRUE(OnTheGroundLine(*s));
    EXPECT_EQ(s->velocity.x, 0.025f);
    for (int f = 0; f < 20; ++f) ASSERT_EQ(s->Update(20), 0);
    EXPECT_FALSE(s->falling);

    s->SetCarried(true);
    Chopper(0)->passengers.push_back(s);
    Chopper(0)->DropPassenger();
    int r = 0;
    for (int f = 0; f < 1000 && r == 0; ++f) {
        r = s->Update(20);
        EXPECT_FALSE(s->parachuteOpen);
    }
    EXPECT_EQ(r, 1);  // no parachute left
}

TEST_F(cInfantryTest, DroppedLowHeLandsWithoutAParachuteAndDiesInTwoBatchesOfSplats) {
    StartField();
    cInfantry* s = Dropped(0, 1000.0f, 236.0f - 22.0f - 5.0f);
    int r = 0, updates = 0;
    while (r == 0 && updates < 100) {
        int splats = CountEffects<cSplat>();
        r = s->Update(20);
        ++updates;
        if (r == 0) {
            EXPECT_EQ(CountEffects<cSplat>(), splats);
        }
    }
    EXPECT_EQ(r, 1);
    EXPECT_LE(updates * 20, 220);
    // Two batches of 15 to 29: one as he lands, one as he dies.
    EXPECT_GE(CountEffects<cSplat>(), 30);
    EXPECT_LE(CountEffects<cSplat>(), 58);
}

// A carried soldier's update does nothing, so a wound taken aboard tells after the drop.
TEST_F(cInfantryTest, ACarriedSoldierHitToZeroDiesOnHisFirstUpdateAfterTheDrop) {
    StartField();
    cInfantry* s = Soldier(0, 1000.0f);
    s->SetCarried(true);
    Chopper(0)->passengers.push_back(s);
    s->health = 0;
    for (int f = 0; f < 5; ++f) EXPECT_EQ(s->Update(20), 0);
    Hover(Chopper(0), 1200.0f, 100.0f);
    Chopper(0)->DropPassenger();
    EXPECT_EQ(s->Update(20), 1);
    EXPECT_GE(CountEffects<cSplat>(), 15);
}

// One roll of RandomInt(100) on every removal, a grave at 10 or below; the roll is the removal's
// first draw when he is taken in or walks off the map, so a seed tells beforehand.
TEST_F(cInfantryTest, AboutOneRemovalInNineLeavesAGrave) {
    StartField();
    enum How { Absorbed, OffMap, Killed };
    for (How how : {Absorbed, OffMap, Killed}) {
        int graves = 0, removals = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            cInfantry s(1000.0f, 0, false);
            if (how == Absorbed) s.absorbed = true;
            if (how == OffMap) s.SetPosition(2000.5f, s.position.y);
            if (how == Killed) s.Kill();
            SeedRandom(seed);
            bool expected = RandomInt(100) <= 10;
            SeedRandom(seed);
            int before = CountEffects<cGrave>();
            ASSERT_EQ(s.Update(20), 1) << how;
            ++removals;
            bool grave = CountEffects<cGrave>() > before;
            graves += grave ? 1 : 0;
            if (how != Killed) {
                EXPECT_EQ(grave, expected) << how << " " << seed;
            }
        }
        EXPECT_GE(graves, removals * 6 / 100) << how;
        EXPECT_LE(graves, removals * 17 / 100) << how;
    }
    // A soldier who is not removed never leaves one.
    cInfantry walker(1000.0f, 0, false);
    int before = CountEffects<cGrave>();
    for (int f = 0; f < 500; ++f) walker.Update(20);
    EXPECT_EQ(CountEffects<cGrave>(), before);
}

// Walking ahead of a falling soldier's landing: the same update acquires a target.
TEST_F(cInfantryTest, OnTheUpdateHeLandsUnderHisParachuteHeWalksAndTakesAimAtOnce) {
    StartField();
    cInfantry* s = Dropped(0, 1000.0f, 150.0f);
    cUnit* tank = Add(1, new cTank(0.0f, 1), 1020.0f + 5.0f + 80.0f);
    bool landed = false;
    for (int f = 0; f < 1000 && !landed; ++f) {
        ASSERT_EQ(s->Update(20), 0);
        landed = !s->falling;
        if (!landed) {
            EXPECT_FALSE(s->hasTarget);
        }
    }
    ASSERT_TRUE(landed);
    EXPECT_TRUE(s->hasTarget);
    EXPECT_EQ(s->velocity.x, 0.025f);
    EXPECT_EQ(tank->health, 300);
}

// The ground line is reached by the height of the frame he shows: frames of other heights here
// would otherwise leave him above it, to fall and die.
TEST_F(cInfantryTest, HeStandsOnTheGroundByTheHeightOfTheFrameHeShows) {
    StartField();
    cImageGroup& group = cImageBank::Instance()->teamGroups[0][TeamImageInfantry];
    ASSERT_EQ(group.images.size(), 12u);
    std::vector<SDL_Surface*> saved = group.images;
    std::vector<SDL_Surface*> odd;
    const int heights[12] = {12, 12, 12, 12, 12, 12, 12, 20, 10, 10, 10, 10};
    for (int h : heights) {
        SDL_Surface* img = SDL_CreateRGBSurface(SDL_SWSURFACE, 10, h, 16, screen->format->Rmask,
                                                screen->format->Gmask, screen->format->Bmask, 0);
        SDL_FillRect(img, nullptr, MapRgb(200, 200, 200));
        odd.push_back(img);
    }
    group.images = odd;
    cInfantry* engineer = Soldier(0, 1000.0f, true);
    EXPECT_TRUE(OnTheGroundLine(*engineer));
    cInfantry* dropped = Dropped(0, 1200.0f, 100.0f);
    bool landed = false;
    for (int f = 0; f < 400; ++f) {
        EXPECT_EQ(engineer->Update(20), 0);
        EXPECT_EQ(dropped->Update(20), 0);
        if (!landed && !dropped->falling) {
            landed = true;
            EXPECT_TRUE(OnTheGroundLine(*dropped));
        }
        if (landed) {
            EXPECT_FALSE(dropped->falling) << f;
        }
    }
    EXPECT_TRUE(landed);
    EXPECT_FALSE(engineer->falling);
    for (cUnit* u : Team(0)->units) delete u;
    Team(0)->units.clear();
    group.images = saved;
    for (SDL_Surface* img : odd) SDL_FreeSurface(img);
}

TEST_F(cInfantryTest, ASquadAndEngineersBoughtAreCarriedAndDroppedAsPlainSoldiers) {
    StartField();
    cTeam* team = Team(0);
    team->cash = 100;
    ASSERT_EQ(team->BuyEngineers(), 1);
    ASSERT_EQ(team->BuyInfantry(), 1);
    ASSERT_EQ(team->units.size(), 7u);
    for (size_t i = 0; i < team->units.size(); ++i) {
        cUnit* u = team->units[i];
        EXPECT_EQ(u->GetType(), i < 2 ? UnitEngineer : UnitInfantry) << i;
        EXPECT_EQ(u->frame >= 8, i < 2) << i;
        EXPECT_TRUE(OnTheGroundLine(*u)) << i;
        EXPECT_TRUE(u->visible);
        if (i == 3) {
            EXPECT_EQ(team->units[2]->position.x - u->position.x, 12.0f);  // a width and 2 apart
        }
    }
    cChopper* chopper = Chopper(0);
    Land(chopper, 1000.0f);
    for (size_t i = 0; i < team->units.size(); ++i)
        team->units[i]->SetPosition(1000.5f + static_cast<float>(i), team->units[i]->position.y);
    chopper->cChopper::Update(20);
    ASSERT_EQ(chopper->passengers.size(), 5u);
    for (size_t i = 0; i < team->units.size(); ++i) {
        cInfantry* s = static_cast<cInfantry*>(team->units[i]);
        EXPECT_EQ(s->carried, i < 5) << i;
        EXPECT_EQ(s->visible, i >= 5) << i;
        if (i < 5) {
            EXPECT_EQ(s->GetType(), UnitInfantry) << i;  // the engineers lost their role
        }
        if (i < 5) {
            EXPECT_LT(s->frame, 4) << i;
        }
    }
    Hover(chopper, 1500.0f, 100.0f);
    for (int i = 0; i < 5; ++i) {
        cUnit* first = chopper->passengers.front();
        chopper->DropPassenger();
        EXPECT_EQ(first, team->units[i]);  // first aboard, first out
        EXPECT_TRUE(first->visible);
        EXPECT_EQ(first->position.x, 1520.0f);
        EXPECT_EQ(first->position.y, 100.0f + 22.0f - 16.0f);
    }
    team->UpdateUnits(20);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(static_cast<cInfantry*>(team->units[i])->falling) << i;
    EXPECT_FALSE(static_cast<cInfantry*>(team->units[5])->falling);
}
