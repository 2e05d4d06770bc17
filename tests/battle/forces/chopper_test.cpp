// The helicopter of either side: flight rules, the pad, stocks and weapons, the turn, crashes,
// passengers and the loss. Driven by calling its own operations and update, pad untouched.
#include <vector>

#include "battle/forces/cpu/cpu_team.h"
#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "support/test_helpers.h"

TEST_F(cForcesTest, FlightSpeedFollowsTheLook) {
    StartField();
    // Full speed is 0.2 toward where the helicopter looks and 0.12 away from it. Team 0 facing
    // ahead looks toward +x, team 1 toward -x, and FacingBack reverses each. The vertical part
    // takes the same factor as the horizontal one: stick (-1, 0.7071) facing ahead gives vy = 0.12
    // × 0.7071 = 0.084852, while stick (0, -1) gives the full -0.2.
    struct Case {
        int team, facing;
        float stickX, stickY, vx, vy;
    } cases[] = {
        {0, FacingAhead, 1.0f, 0.0f, 0.2f, 0.0f},       {0, FacingAhead, -1.0f, 0.0f, -0.12f, 0.0f},
        {0, FacingBack, -1.0f, 0.0f, -0.2f, 0.0f},      {0, FacingBack, 1.0f, 0.0f, 0.12f, 0.0f},
        {1, FacingAhead, -1.0f, 0.0f, -0.2f, 0.0f},     {1, FacingAhead, 1.0f, 0.0f, 0.12f, 0.0f},
        {1, FacingBack, 1.0f, 0.0f, 0.2f, 0.0f},        {0, FacingAhead, 0.0f, -1.0f, 0.0f, -0.2f},
        {0, FacingAhead, 1.0f, 0.7071f, 0.2f, 0.14142f}, {0, FacingAhead, -1.0f, 0.7071f, -0.12f, 0.084852f},
    };
    for (const Case& c : cases) {
        cChopper* chopper = Chopper(c.team);
        // Each case starts in the air away from the pads, where sideways motion is allowed.
        Hover(chopper, 1000.0f, 100.0f);
        chopper->facing = c.facing;
        chopper->SetVelocity(c.stickX, c.stickY);
        EXPECT_NEAR(chopper->velocity.x, c.vx, 1e-5) << c.team << " " << c.facing << " " << c.stickX;
        EXPECT_NEAR(chopper->velocity.y, c.vy, 1e-5) << c.team << " " << c.facing << " " << c.stickY;
    }
}

TEST_F(cForcesTest, NoSidewaysMotionOnTheGroundOrOverThePad) {
    StartField();
    cChopper* chopper = Chopper(1);
    chopper->frozen = false;  // on its pad
    // On the pad the x part is dropped but the climb of 0.2 stays, so the helicopter can still
    // lift off.
    chopper->SetVelocity(-1.0f, -1.0f);
    EXPECT_EQ(chopper->velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(chopper->velocity.y, -0.2f);
    Land(chopper, 1000.0f);
    chopper->SetVelocity(-1.0f, -1.0f);
    EXPECT_EQ(chopper->velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(chopper->velocity.y, -0.2f);
    chopper->cChopper::Update(20);  // the helicopter's own frame, without the computer's steering
    EXPECT_EQ(chopper->position.x, 1000.0f);
    // One frame at -0.2 per ms climbs 20 × 0.2 = 4 from 214, and x stays at 1000.
    EXPECT_FLOAT_EQ(chopper->position.y, 214.0f - 4.0f);
}

// Pad 0 stands at (64, 228), 64 x 8: its inner box runs from x 73 to 119 and y 228 to 236.
TEST_F(cForcesTest, OverThePadMeansTheStripTouchesTheInnerBox) {
    StartField();
    ASSERT_EQ(Pad(0)->position.x, 64.0f);
    ASSERT_EQ(Pad(0)->position.y, 228.0f);
    // Facing ahead, x counts from 46 up to but not including 99, a range 53 wide against the box's
    // 46, so the strip is 7 wide; facing back the range starts 18 further right, at 64. In y, 206
    // + 22 = 228 reaches the box's top (the same 22 that Respawn leaves above the pad), while
    // 205.9 falls short.
    struct Case {
        int facing;
        float x, y;
        bool over;
    } cases[] = {
        {FacingAhead, 46.0f, 206.0f, true},  {FacingAhead, 45.9f, 206.0f, false},
        {FacingAhead, 98.9f, 206.0f, true},  {FacingAhead, 99.0f, 206.0f, false},
        {FacingBack, 64.0f, 206.0f, true},   {FacingBack, 63.9f, 206.0f, false},
        {FacingBack, 116.0f, 206.0f, true},  {FacingBack, 117.0f, 206.0f, false},
        {FacingAhead, 80.0f, 205.9f, false}, {FacingAhead, 80.0f, 214.0f, true},
    };
    cChopper* chopper = Chopper(0);
    for (const Case& c : cases) {
        chopper->facing = c.facing;
        chopper->SetPosition(c.x, c.y);
        EXPECT_EQ(chopper->IsOverPad(), c.over) << c.facing << " " << c.x << " " << c.y;
    }
}

TEST_F(cForcesTest, FullyStockedNeedsEveryStockFull) {
    StartField();
    cChopper* chopper = Chopper(0);
    EXPECT_TRUE(chopper->IsFullyStocked());
    // Fuel counts as full once it is above 499: 499.01 passes and 499.0 fails. One below 500
    // health, 10 bombs, 2 rockets or 100 ammo fails.
    struct Case {
        float fuel;
        int health, bombs, rockets, ammo;
        bool full;
    } cases[] = {
        {499.0f, 500, 10, 2, 100, false}, {499.01f, 500, 10, 2, 100, true}, {500.0f, 499, 10, 2, 100, false},
        {500.0f, 500, 9, 2, 100, false},  {500.0f, 500, 10, 1, 100, false}, {500.0f, 500, 10, 2, 99, false},
    };
    for (const Case& c : cases) {
        chopper->fuel = c.fuel;
        chopper->health = c.health;
        chopper->bombs = c.bombs;
        chopper->rockets = c.rockets;
        chopper->ammo = c.ammo;
        EXPECT_EQ(chopper->IsFullyStocked(), c.full) << c.fuel << " " << c.health << " " << c.bombs;
    }
}

TEST_F(cForcesTest, RespawnPutsTheHelicopterOnItsPadFullAndFrozen) {
    StartField();
    cChopper* chopper = Chopper(1);
    Hover(chopper, 900.0f, 80.0f);
    chopper->fuel = 3.0f;
    chopper->ammo = chopper->bombs = chopper->rockets = 0;
    chopper->health = 7;
    chopper->facing = FacingBack;
    chopper->turning = true;
    chopper->gunCooldown = 50;
    chopper->SetVelocity(1.0f, 1.0f);
    // Freed first, so the check below shows that Respawn itself takes the pad.
    Pad(1)->occupied = false;
    chopper->Respawn();
    EXPECT_TRUE(chopper->IsFullyStocked());
    EXPECT_EQ(chopper->facing, FacingAhead);
    EXPECT_FALSE(chopper->turning);
    EXPECT_EQ(chopper->gunCooldown, 0);
    EXPECT_EQ(chopper->velocity.x, 0.0f);
    EXPECT_EQ(chopper->velocity.y, 0.0f);
    EXPECT_EQ(chopper->position.x, Pad(1)->position.x + 17.0f);  // (64 - 30) / 2
    EXPECT_EQ(chopper->position.y, Pad(1)->position.y - 22.0f);
    EXPECT_TRUE(Pad(1)->occupied);
    // The respawn freeze lasts 1000 ms: 49 frames (980 ms) keep it, and the fiftieth lifts it.
    for (int i = 0; i < 49; ++i) chopper->Update(20);
    EXPECT_TRUE(chopper->frozen);
    chopper->Update(20);
    EXPECT_FALSE(chopper->frozen);
}

TEST_F(cForcesTest, FuelBurnsInTheAirAndFillsOnThePad) {
    StartField();
    cChopper* chopper = Chopper(1);
    Hover(chopper, 1000.0f, 100.0f);
    for (int i = 0; i < 50; ++i) chopper->Update(20);  // 0.1 a frame, not 20 / 200 = 0
    EXPECT_NEAR(chopper->fuel, 495.0f, 1e-3);
    EXPECT_FALSE(Pad(1)->occupied);
    chopper->Respawn();
    chopper->fuel = 100.0f;
    for (int i = 0; i < 10; ++i) chopper->Update(15);  // 1.5 a frame, not 15 / 10 = 1
    EXPECT_FLOAT_EQ(chopper->fuel, 115.0f);
    // 499 plus 2 for a 20 ms frame would be 501; the tank stops at 500.
    chopper->fuel = 499.0f;
    chopper->Update(20);
    EXPECT_EQ(chopper->fuel, 500.0f);
    EXPECT_TRUE(Pad(1)->occupied);
}

TEST_F(cForcesTest, AnEmptyTankIsLostAndExactlyEmptyCounts) {
    StartField();
    cChopper* chopper = Chopper(1);
    Hover(chopper, 1000.0f, 100.0f);
    chopper->fuel = 1.0f;
    // At 1 per 200 ms, 199 ms burns 0.995, which leaves a little fuel and the health untouched.
    EXPECT_EQ(chopper->Update(199), 0);
    EXPECT_EQ(chopper->health, 500);
    chopper->fuel = 1.0f;
    // Exactly 200 ms burns the last unit: a tank at exactly 0 counts as empty and the health drops
    // to 0, though Update still answers 0 in this frame.
    EXPECT_EQ(chopper->Update(200), 0);
    EXPECT_EQ(chopper->fuel, 0.0f);
    EXPECT_EQ(chopper->health, 0);
    EXPECT_EQ(chopper->Update(20), 1);  // it comes down in the next frame
}

TEST_F(cForcesTest, PadServicePaysWholeStepsOfPadTime) {
    enum Stock { Bombs, Rockets, Ammo, Health };
    struct Case {
        Stock stock;
        int start, dt, frames, expected;
    } cases[] = {
        {Bombs, 0, 20, 5, 0},      {Bombs, 0, 20, 6, 1},     {Bombs, 0, 20, 12, 2},   {Bombs, 0, 101, 3, 3},
        {Bombs, 0, 250, 1, 2},     {Bombs, 9, 250, 1, 10},   {Rockets, 0, 20, 6, 1},  {Rockets, 0, 1000, 1, 2},
        {Ammo, 0, 20, 12, 2},      {Ammo, 95, 1000, 1, 100}, {Health, 100, 20, 10, 120},
        {Health, 100, 15, 10, 110}, {Health, 495, 100, 1, 500},
    };
    // Each case starts from Respawn on pad 1, fully stocked, with one stock then set. Bombs: 100
    // ms in 20 ms frames pays nothing, 120 ms pays one and 240 ms pays two; three 101 ms frames
    // pay three, and one 250 ms frame pays two. Health: ten 20 ms frames pay 20, but ten 15 ms
    // frames pay only 10. The caps hold: rockets stay at 2 after 1000 ms, ammo stops at 100 from
    // 95, and health at 500 from 495.
    StartField();
    cChopper* chopper = Chopper(1);
    for (const Case& c : cases) {
        chopper->Respawn();
        int* stocks[] = {&chopper->bombs, &chopper->rockets, &chopper->ammo, &chopper->health};
        *stocks[c.stock] = c.start;
        for (int i = 0; i < c.frames; ++i) chopper->Update(c.dt);
        EXPECT_EQ(*stocks[c.stock], c.expected) << c.stock << " " << c.start << " " << c.dt << " x" << c.frames;
    }
}

TEST_F(cForcesTest, TheGunFiresEveryHundredMsButNotOverThePadOrInATurn) {
    StartField();
    cChopper* chopper = Chopper(1);
    enum Where { Air, Ground, OnPad, Turning };
    struct Case {
        Where where;
        int ammoLeft;
    } cases[] = {{Air, 96}, {Ground, 96}, {OnPad, 100}, {Turning, 100}};
    for (const Case& c : cases) {
        chopper->Respawn();
        if (c.where == Air || c.where == Turning) Hover(chopper, 1000.0f, 100.0f);
        if (c.where == Ground) Land(chopper, 1000.0f);
        // The respawn freeze is lifted here, so that only the pad itself holds the gun back.
        if (c.where == OnPad) chopper->frozen = false;
        for (int i = 0; i < 20; ++i) {  // 400 ms at 20 ms a frame: frames 1, 6, 11 and 16
            // A new turn starts whenever the last one has ended, so every FireGun call falls
            // inside a turn.
            if (c.where == Turning && !chopper->turning) chopper->TurnAround();
            chopper->FireGun();
            chopper->cChopper::Update(20);  // without the computer's steering and shooting
        }
        EXPECT_EQ(chopper->ammo, c.ammoLeft) << c.where;
    }
}

TEST_F(cForcesTest, BombsAndRocketsOnlyInTheAirAwayFromThePad) {
    StartField();
    cChopper* chopper = Chopper(0);
    enum Where { Air, Ground, OnPad };
    for (Where where : {Air, Ground, OnPad}) {
        chopper->Respawn();
        if (where == Air) Hover(chopper, 1000.0f, 100.0f);
        if (where == Ground) Land(chopper, 1000.0f);
        chopper->DropBomb();
        chopper->DropBomb();
        chopper->FireRocket();
        // In the air both bombs and the one rocket go off, leaving 10 - 2 bombs and 2 - 1 rockets;
        // elsewhere nothing is spent.
        int fired = where == Air ? 2 : 0;
        EXPECT_EQ(chopper->bombs, 10 - fired) << where;
        EXPECT_EQ(chopper->rockets, 2 - fired / 2) << where;
    }
    chopper->Respawn();
    Hover(chopper, 1000.0f, 100.0f);
    chopper->bombs = 0;
    chopper->rockets = 0;
    // Empty stocks stay at 0 instead of going below it.
    chopper->DropBomb();
    chopper->FireRocket();
    EXPECT_EQ(chopper->bombs, 0);
    EXPECT_EQ(chopper->rockets, 0);
}

TEST_F(cForcesTest, ATurnTakes250MsAndSwitchesTheFacingHalfway) {
    StartField();
    cChopper* chopper = Chopper(0);
    struct Case {
        int from;
        std::vector<int> frames;
    } cases[] = {
        {FacingAhead, {6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, FrameBackLevel}},
        {FacingBack, {8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 6, FrameLevel}},
    };
    for (const Case& c : cases) {
        Hover(chopper, 1000.0f, 100.0f);
        chopper->facing = c.from;
        chopper->TurnAround();
        std::vector<int> frames, facings;
        // Turning from ahead, the sprite shows 6, 7 and 8 for four frames each, and 8 holds
        // through 260 ms, when the turn ends; at 280 ms the back level frame shows. Turning from
        // back runs the same images in reverse.
        for (int i = 0; i < 14; ++i) {
            chopper->Update(20);
            frames.push_back(chopper->frame);
            facings.push_back(chopper->facing);
        }
        EXPECT_EQ(frames, c.frames) << c.from;
        // More than 125 ms have passed on the seventh frame (140 ms).
        std::vector<int> expected(14, 1 - c.from);
        for (int i = 0; i < 6; ++i) expected[i] = c.from;
        EXPECT_EQ(facings, expected) << c.from;
        EXPECT_FALSE(chopper->turning);
    }
}

TEST_F(cForcesTest, ATurnReversed100MsInReturnsWithoutSwitching) {
    StartField();
    cChopper* chopper = Chopper(0);
    Hover(chopper, 1000.0f, 100.0f);
    chopper->TurnAround();
    for (int i = 0; i < 5; ++i) chopper->Update(20);
    chopper->TurnAround();
    // The reversal mirrors the 100 ms already spent (250 - 100 = 150), and the target goes back to
    // ahead before the switch at 125 ms has happened.
    EXPECT_EQ(chopper->turnTimer, 150);
    EXPECT_EQ(chopper->targetFacing, FacingAhead);
    int frames = 0;
    // The turn ends once the timer passes 250. The facing never switched, so it stays ahead on
    // every frame of the return.
    while (chopper->turning) {
        chopper->Update(20);
        EXPECT_EQ(chopper->facing, FacingAhead);
        EXPECT_EQ(chopper->frame, FrameTurnAhead);
        ++frames;
    }
    EXPECT_EQ(frames, 6);  // 170 ... 270 ms
}

TEST_F(cForcesTest, NoTurnOnTheGroundOrOverThePad) {
    StartField();
    cChopper* chopper = Chopper(0);
    // Still on its pad after StartField, so this first call is refused there.
    chopper->TurnAround();
    EXPECT_FALSE(chopper->turning);
    Land(chopper, 1000.0f);
    chopper->TurnAround();
    EXPECT_FALSE(chopper->turning);
}

// Everything of the enemy's but a plain soldier is crashed into.
TEST_F(cForcesTest, ContactWithEnemiesDestroysBothButSparesPlainSoldiers) {
    enum Kind { Tank, Truck, Van, Engineer, Soldier, Helicopter };
    struct Case {
        Kind kind;
        bool crash;
    } cases[] = {{Tank, true}, {Truck, true}, {Van, true}, {Engineer, true}, {Soldier, false}, {Helicopter, true}};
    for (const Case& c : cases) {
        StartField();
        cChopper* chopper = Chopper(0);
        Hover(chopper, 1000.0f, 150.0f);
        cUnit* enemy = nullptr;
        switch (c.kind) {
        case Tank: enemy = new cTank(0.0f, 1); break;
        case Truck: enemy = new cTruck(0.0f, 1); break;
        case Van: enemy = new cVan(0.0f, 1); break;
        case Engineer: enemy = new cInfantry(0.0f, 1, true); break;
        case Soldier: enemy = new cInfantry(0.0f, 1, false); break;
        // The enemy helicopter is team 1's own and already in the battle, so it is not added to
        // the units.
        case Helicopter: enemy = Chopper(1); break;
        }
        if (c.kind != Helicopter) Team(1)->units.push_back(enemy);
        // Centred on the point 11 below the helicopter's top at its middle x, so the boxes overlap
        // whatever the unit's size.
        enemy->SetPosition(MidX(*chopper) - 0.5f * static_cast<float>(enemy->GetWidth()),
                           chopper->position.y + 11.0f - 0.5f * static_cast<float>(enemy->GetHeight()));
        ASSERT_TRUE(chopper->CollidesWith(*enemy)) << c.kind;
        // The crash is reported by this same frame's Update, and the enemy's health must reach 0
        // or below.
        EXPECT_EQ(chopper->Update(20), c.crash ? 1 : 0) << c.kind;
        EXPECT_EQ(enemy->health <= 0, c.crash) << c.kind;
        // Each case gets a fresh field; TearDown ends the last one.
        battle->End();
    }
}

TEST_F(cForcesTest, PicksUpOwnSoldiersJustAheadOnTheGround) {
    struct Case {
        float ahead;
        bool picked;
    } cases[] = {{0.0f, false}, {0.5f, true}, {9.5f, true}, {10.0f, false}, {-3.0f, false}};
    StartField();
    cChopper* chopper = Chopper(0);
    Land(chopper, 1000.0f);
    // A soldier counts as just ahead when its x lies strictly between the helicopter's x and x +
    // 10: 0.5 and 9.5 board, while 0, 10 and -3 do not. Each case adds one soldier and runs one
    // frame.
    for (const Case& c : cases) {
        cInfantry* soldier = new cInfantry(1000.0f + c.ahead, 0, false);
        Team(0)->units.push_back(soldier);
        chopper->Update(20);
        EXPECT_EQ(soldier->carried, c.picked) << c.ahead;
        EXPECT_EQ(soldier->visible, !c.picked) << c.ahead;
    }
    EXPECT_EQ(chopper->passengers.size(), 2u);
    // The two aboard plus three of these four engineers make five, the most it takes.
    for (int i = 0; i < 4; ++i) Team(0)->units.push_back(new cInfantry(1005.0f, 0, true));
    chopper->Update(20);
    ASSERT_EQ(chopper->passengers.size(), 5u);
    EXPECT_TRUE(Team(0)->units.back()->visible);  // the sixth stays behind
    // Dropping one frees a seat, so only the freeze keeps the waiting engineer off.
    chopper->DropPassenger();
    chopper->Freeze(100);
    chopper->Update(20);
    EXPECT_EQ(chopper->passengers.size(), 4u);  // frozen: nobody gets on
}

TEST_F(cForcesTest, ALostHelicopterDropsItsPassengersTellsItsWatchersAndRespawns) {
    StartField();
    cChopper* chopper = Chopper(1);
    Hover(chopper, 1000.0f, 100.0f);
    std::vector<cInfantry*> soldiers;
    for (int i = 0; i < 2; ++i) {
        soldiers.push_back(new cInfantry(500.0f, 1, false));
        Team(1)->units.push_back(soldiers.back());
        // Marked as carried and listed by hand, as a pickup would leave them.
        soldiers.back()->SetCarried(true);
        chopper->passengers.push_back(soldiers.back());
    }
    cCountingListener watcher;
    chopper->AddListener(&watcher);
    chopper->Kill();
    // The team's own frame handles the loss, and it answers StatusRespawned in the same frame as
    // the Kill.
    EXPECT_EQ(Team(1)->Update(20), StatusRespawned);
    EXPECT_TRUE(chopper->passengers.empty());
    for (cInfantry* s : soldiers) {
        EXPECT_FALSE(s->carried);
        EXPECT_TRUE(s->visible);
        // Each is dropped at x + 20 and y + 22 - 16 of where the helicopter was lost.
        EXPECT_EQ(s->position.x, 1020.0f);
        EXPECT_EQ(s->position.y, 100.0f + 22.0f - 16.0f);
    }
    EXPECT_EQ(watcher.calls, 1);
    // The watcher is told once and then taken off the list.
    EXPECT_TRUE(chopper->listeners.empty());
    EXPECT_TRUE(chopper->IsFullyStocked());
    EXPECT_TRUE(chopper->frozen);
    EXPECT_TRUE(chopper->IsOverPad());
}

// Contact with a hostile map object costs both sides every frame.
TEST_F(cForcesTest, AHelicopterCrashesIntoHostileMapObjects) {
    StartField(1, 1, "SUPERBUNKER 1000 1 0\n");
    ASSERT_EQ(battle->GetMap().objects.size(), 1u);
    cMapObject* bunker = battle->GetMap().objects[0];
    cChopper* chopper = Chopper(0);
    // 15 left of the bunker's middle x, so the 30-wide helicopter is centred on it.
    Hover(chopper, MidX(*bunker) - 15.0f, bunker->position.y);
    ASSERT_TRUE(chopper->CollidesWith(*bunker));
    int hitPoints = bunker->hitPoints;
    chopper->Update(20);
    // One frame costs the bunker 500 and the helicopter the bunker's own collisionDamage.
    EXPECT_EQ(bunker->hitPoints, hitPoints - 500);
    EXPECT_EQ(chopper->health, 500 - bunker->collisionDamage);
}

// Every weapon call that goes off adds one projectile.
TEST_F(cForcesTest, WeaponsReachTheProjectileList) {
    StartField();
    cChopper* chopper = Chopper(0);
    Hover(chopper, 1000.0f, 100.0f);
    chopper->FireGun();
    chopper->DropBomb();
    chopper->FireRocket();
    // Stocks are full and the helicopter hovers away from the pad, so each of the three calls goes
    // off.
    EXPECT_EQ(battle->GetProjectiles().list.size(), 3u);
}
