// A side of the battle: income, purchases and their refusals, the entry queue, the unit walk,
// the respawn, the win and the defeat, and the clean-up.
#include <climits>
#include <string>
#include <vector>

#include "battle/forces/cpu/cpu_team.h"
#include "battle/forces/forces_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "support/test_helpers.h"

TEST_F(cForcesTest, IncomeIsPaidOnceMoreThan5000MsHavePassed) {
    StartField();
    Team(0)->cash = 0;
    Team(1)->cash = 0;
    Run(250);  // exactly 5000 ms
    EXPECT_EQ(Team(0)->cash, 0);
    EXPECT_EQ(Team(1)->cash, 0);
    Run(1);
    EXPECT_EQ(Team(0)->cash, 10);  // no map objects: the base income alone
    EXPECT_EQ(Team(1)->cash, 10);
    EXPECT_EQ(Team(0)->incomeTimer, 0);
    Run(251);
    EXPECT_EQ(Team(0)->cash, 20);
}

// Bunkers earn, map guns cost, wrecks count.
TEST_F(cForcesTest, IncomeCountsTheSidesMapObjects) {
    StartField(1, 3, "BUNKER 600 100 0 0\nMAPGUN 800 100 0\nSUPERBUNKER 1000 1 0\n");
    ASSERT_EQ(battle->GetMap().objects.size(), 5u);  // the owned bunker flies a balloon on a string
    Team(0)->cash = 0;
    Team(1)->cash = 0;
    Run(251);
    EXPECT_EQ(Team(0)->cash, 10 + 1 - 2);
    EXPECT_EQ(Team(1)->cash, 10 + 2);
}

TEST_F(cForcesTest, CashSaturatesInsteadOfOverflowing) {
    StartField();
    cTeam* team = Team(0);
    team->cash = INT_MAX - 3;
    Run(251);  // the income goes through the same sum
    EXPECT_EQ(team->cash, INT_MAX);
    team->cash = INT_MIN + 5;
    team->AddCash(-10);
    EXPECT_EQ(team->cash, INT_MIN);
    team->AddCash(15);
    EXPECT_EQ(team->cash, INT_MIN + 15);
}

TEST_F(cForcesTest, PurchasesNeedTheirPriceAndTheEngineersTwiceTheirs) {
    struct Case {
        int (cTeam::*buy)();
        int needed, cost;
        std::vector<int> types;
    } cases[] = {
        {&cTeam::BuyTank, 50, 50, {UnitTank}},
        {&cTeam::BuyTruck, 50, 50, {UnitTruck}},
        {&cTeam::BuyVan, 50, 50, {UnitVan}},
        {&cTeam::BuyInfantry, 25, 25, {UnitInfantry, UnitInfantry, UnitInfantry, UnitInfantry, UnitInfantry}},
        {&cTeam::BuyEngineers, 20, 10, {UnitEngineer, UnitEngineer}},
    };
    for (const Case& c : cases) {
        StartField();
        cTeam* team = Team(0);
        team->cash = c.needed - 1;
        EXPECT_EQ((team->*c.buy)(), 0) << c.needed;
        EXPECT_EQ(team->cash, c.needed - 1);
        EXPECT_TRUE(team->units.empty());
        EXPECT_EQ(battle->messageLabel.text, "NOT ENOUGH MONEY");
        EXPECT_TRUE(battle->messageTimed);
        EXPECT_EQ(battle->messageTime, 2000);
        team->cash = c.needed;
        EXPECT_EQ((team->*c.buy)(), 1) << c.needed;
        EXPECT_EQ(team->cash, c.needed - c.cost);
        std::vector<int> types;
        for (cUnit* u : team->units) types.push_back(u->GetType());
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(team->GetLastBought(), team->units.back());
        battle->End();
    }
}

TEST_F(cForcesTest, FiftyUnitsAreTheLimitTestedBeforeThePurchase) {
    StartField();
    cTeam* team = Team(0);
    team->cash = 100000;
    for (int i = 0; i < 49; ++i) ASSERT_EQ(team->BuyTank(), 1);
    EXPECT_EQ(team->BuyInfantry(), 1);
    EXPECT_EQ(team->units.size(), 54u);
    battle->End();
    StartField();
    team = Team(0);
    team->cash = 100000;
    for (int i = 0; i < 50; ++i) team->BuyTank();
    battle->HideMessage();
    EXPECT_EQ(team->BuyEngineers(), 0);
    EXPECT_EQ(team->units.size(), 50u);
    EXPECT_EQ(battle->messageLabel.text, "TOO MANY UNITS");
    EXPECT_TRUE(battle->messageLabel.visible);
}

// The refusals are shown for the side the battle calls the user's, a computer side included.
TEST_F(cForcesTest, RefusalsSpeakOnlyForTheUsersSide) {
    struct Case {
        bool demo;
        int userSide, buyer;
        bool shown;
    } cases[] = {{false, 0, 1, false}, {false, 1, 1, true}, {true, 1, 1, true}, {true, 1, 0, false}};
    for (const Case& c : cases) {
        demo = c.demo;
        userSide = c.userSide;
        StartField();
        battle->HideMessage();
        battle->messageLabel.text.clear();
        Team(c.buyer)->cash = 0;
        EXPECT_EQ(Team(c.buyer)->BuyVan(), 0);
        EXPECT_EQ(battle->messageLabel.visible, c.shown) << c.demo << c.userSide << c.buyer;
        EXPECT_EQ(battle->messageLabel.text, c.shown ? "NOT ENOUGH MONEY" : "") << c.demo << c.userSide;
        battle->End();
    }
}

TEST_F(cForcesTest, BoughtUnitsQueueBeyondTheirOwnEnd) {
    StartField();
    struct Case {
        int team;
        std::vector<float> xs;  // tank, tank, squad of five, van
    } cases[] = {
        {0, {-64, -128, -192, -204, -216, -228, -240, -304}},
        {1, {2064, 2158, 2252, 2264, 2276, 2288, 2300, 2374}},
    };
    for (const Case& c : cases) {
        cTeam* team = Team(c.team);
        team->cash = 1000;
        team->BuyTank();
        team->BuyTank();
        team->BuyInfantry();
        team->BuyVan();
        std::vector<float> xs;
        for (cUnit* u : team->units) xs.push_back(u->position.x);
        EXPECT_EQ(xs, c.xs) << c.team;
    }
    // Once the last one has moved on, or is gone, the next enters at the end again.
    Team(0)->units.back()->SetPosition(26.0f, 222.0f);
    Team(0)->BuyTank();
    EXPECT_EQ(Team(0)->units.back()->position.x, -64.0f);
    Team(1)->units.back()->SetPosition(1940.0f, 222.0f);
    Team(1)->BuyTank();
    EXPECT_EQ(Team(1)->units.back()->position.x, 2064.0f);
    Team(1)->units.back()->Kill();
    Team(1)->UpdateUnits(20);
    EXPECT_EQ(Team(1)->GetLastBought(), nullptr);
    EXPECT_EQ(Team(1)->GetSpawnX(), 2064.0f);
}

TEST_F(cForcesTest, TheUnitWalkRemovesTheDoneAndReportsTheLastStatus) {
    StartField();
    cTeam* team = Team(1);
    team->cash = 1000;
    team->BuyTank();
    cUnit* tank = team->units[0];
    cVan* van = Add(1, new cVan(0.0f, 1), 100.0f);  // at the enemy pad
    cCountingListener watcher;
    tank->AddListener(&watcher);
    tank->Kill();
    EXPECT_EQ(team->UpdateUnits(20), StatusWon);
    EXPECT_EQ(team->units, std::vector<cUnit*>{van});
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_EQ(team->GetLastBought(), nullptr);
    // A lost helicopter outranks the van for one frame; the van reports again on the next.
    team->chopper->Kill();
    EXPECT_EQ(team->Update(20), StatusRespawned);
    EXPECT_EQ(team->Update(20), StatusWon);
}

TEST_F(cForcesTest, TheWinnerFreezesAndTheLoserOnlySetsOffBlasts) {
    StartField();
    Team(0)->OnWin();
    EXPECT_TRUE(Chopper(0)->frozen);
    EXPECT_EQ(Chopper(0)->frozenTime, 10000);
    EXPECT_FALSE(Team(0)->defeated);

    cTeam* loser = Team(1);
    // A beaten computer side still plans and buys; keep its plans out of this count.
    static_cast<cCPUTeam*>(loser)->decisionTimer = 1 << 30;
    loser->cash = 500;
    loser->BuyTank();
    cUnit* tank = loser->units[0];
    Hover(loser->chopper, 1000.0f, 100.0f);
    loser->OnDefeat();
    EXPECT_TRUE(loser->defeated);
    EXPECT_EQ(loser->explosionTimer, 0);
    EXPECT_TRUE(loser->chopper->frozen);
    EXPECT_EQ(loser->chopper->frozenTime, 10000);
    EXPECT_FALSE(loser->chopper->visible);
    EXPECT_TRUE(Pad(1)->disabled);

    std::vector<int> gaps;
    int framesSinceBlast = 0;
    for (int i = 0; i < 600; ++i) {
        int before = loser->explosionTimer;
        EXPECT_EQ(loser->Update(20), StatusNone);
        ++framesSinceBlast;
        if (loser->explosionTimer > before) {  // a blast, and a fresh 500 to 999 ms
            EXPECT_GE(loser->explosionTimer, 500);
            EXPECT_LE(loser->explosionTimer, 999);
            gaps.push_back(framesSinceBlast);
            framesSinceBlast = 0;
            if (gaps.size() == 1) {
                loser->OnDefeat();  // a second defeat changes nothing
                EXPECT_GE(loser->explosionTimer, 500);
            }
        }
    }
    ASSERT_GE(gaps.size(), 12u);
    EXPECT_EQ(gaps[0], 1);  // the first blast comes on the next update
    for (size_t i = 1; i < gaps.size(); ++i) {
        EXPECT_GE(gaps[i], 26);  // 500 ms run down below 0 at 20 ms a frame
        EXPECT_LE(gaps[i], 50);
    }
    EXPECT_EQ(loser->cash, 500 - 50);  // no income, and nothing of the side moves
    EXPECT_EQ(tank->position.x, 2064.0f);
    EXPECT_EQ(loser->chopper->fuel, 500.0f);
}

// Fireworks go up only over a beaten computer side's pad.
TEST_F(cForcesTest, DefeatBlastsThrowShrapnelAndFireworksForTheComputerOnly) {
    StartField();
    Team(0)->OnDefeat();
    Team(0)->Update(20);
    EXPECT_EQ(battle->GetEffects().list.size(), 0u);
    EXPECT_EQ(battle->GetProjectiles().list.size(), 10u);
    Team(1)->OnDefeat();
    Team(1)->Update(20);
    EXPECT_EQ(battle->GetEffects().list.size(), 1u);
    EXPECT_EQ(battle->GetProjectiles().list.size(), 20u);
}

TEST_F(cForcesTest, ClearDeletesTheUnitsAndTheHelicopter) {
    StartField();
    cTeam* team = Team(0);
    team->cash = 500;
    team->BuyTank();
    team->BuyEngineers();
    cCountingListener watcher;
    for (cUnit* u : team->units) u->AddListener(&watcher);
    team->chopper->AddListener(&watcher);
    EXPECT_EQ(team->Clear(), 0);
    EXPECT_EQ(watcher.calls, 4);
    EXPECT_TRUE(team->units.empty());
    EXPECT_EQ(team->chopper, nullptr);
    EXPECT_EQ(team->GetLastBought(), nullptr);
}
