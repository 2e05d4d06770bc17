// The computer side: how its strategies score the battle, which one a plan takes, when it plans,
// what each strategy buys for given draws, and the diagnostic line of the last plan.
#include <string>
#include <vector>

#include "battle/forces/cpu/cpu_team.h"
#include "battle/forces/cpu/cpu_team_priority.h"
#include "battle/forces/forces_fixture.h"
#include "battle/forces/vehicles.h"
#include "frame/numeric.h"
#include "frame/settings.h"

namespace {

enum { None = 0, Skirmish = 1, Tanks = 2, InfantryGroup = 3, Convoy = 4 };

class cCPUTeamTest : public cForcesTest {
protected:
    // Both sides the computer's, on the empty field or with the given map objects.
    void StartDemo(int count = 0, const std::string& objects = "") {
        demo = true;
        StartField(1, count, objects);
    }
    cCPUTeam* CPU(int index) { return static_cast<cCPUTeam*>(Team(index)); }
    float Score(int side, int priority) { return CPU(side)->priorities[priority]->Score(*CPU(side)); }
    // Fills the side's list with `count` tanks, bought as the side would buy them.
    void GiveUnits(int side, int count) {
        Team(side)->cash = 50 * count;
        for (int i = 0; i < count; ++i) ASSERT_EQ(Team(side)->BuyTank(), 1);
    }
    std::vector<int> Types(int side) {
        std::vector<int> types;
        for (cUnit* u : Team(side)->units) types.push_back(u->GetType());
        return types;
    }
};

const char* const kNeutralBunker = "BUNKER 1000 100 2 0\n";

}  // namespace

TEST_F(cCPUTeamTest, ThePlanTakesTheFirstStrategyToBeatTheBestScoreSoFar) {
    struct Case {
        const char* objects;  // one record, or none
        int cash, enemyUnits;
        float skirmish, tanks, infantry, convoy;
        int chosen;
    } cases[] = {
        // No bunkers and no money: the skirmish's 1.0 is not replaced by the equal cTanks.
        {"", 0, 50, 1.0f, 1.0f, 0.2f, 0.2f, Skirmish},
        // No bunker of its own, plenty of money, a small enemy: the infantry group.
        {kNeutralBunker, 2000, 9, 0.0f, 0.18f, 1.0f, 0.8f, InfantryGroup},
        // Every enemy unit counts, not only each full fifty: forty make the tanks the choice.
        {"", 1000, 40, 0.5f, 0.8f, 0.1f, 0.6f, Tanks},
    };
    for (const Case& c : cases) {
        StartDemo(c.objects[0] ? 1 : 0, c.objects);
        GiveUnits(1, c.enemyUnits);
        Team(0)->cash = c.cash;
        EXPECT_FLOAT_EQ(Score(0, Skirmish), c.skirmish) << c.cash;
        EXPECT_FLOAT_EQ(Score(0, Tanks), c.tanks) << c.cash;
        EXPECT_FLOAT_EQ(Score(0, InfantryGroup), c.infantry) << c.cash;
        EXPECT_FLOAT_EQ(Score(0, Convoy), c.convoy) << c.cash;
        CPU(0)->ChoosePriority();
        EXPECT_EQ(CPU(0)->currentPriority, c.chosen) << c.cash;
        battle->End();
    }
}

// In single precision the infantry group lands just above the baseline and the convoy on it.
TEST_F(cCPUTeamTest, WithoutBunkersOrMoneyTheInfantryJustPassesTheBaselineAndTheConvoyTies) {
    StartDemo();
    Team(0)->cash = 0;
    EXPECT_EQ(Score(0, Skirmish), 1.0f);
    EXPECT_GT(Score(0, InfantryGroup), cCPUTeam::Baseline);
    EXPECT_LT(Score(0, InfantryGroup), 0.2001f);
    EXPECT_EQ(Score(0, Convoy), cCPUTeam::Baseline);
}

TEST_F(cCPUTeamTest, TheTanksCountEveryEntryOfTheEnemyList) {
    StartDemo();
    struct Case {
        int units;
        float score;
    } cases[] = {{1, 0.02f}, {10, 0.2f}, {25, 0.5f}, {49, 0.98f}, {50, 1.0f}, {54, 1.0f}};
    for (const Case& c : cases) {
        while (static_cast<int>(Team(1)->units.size()) < c.units) Add(1, new cTank(0.0f, 1), 1500.0f);
        EXPECT_FLOAT_EQ(Score(0, Tanks), c.score) << c.units;
    }
    Team(1)->units[0]->Kill();  // dead but not yet removed: still counted
    EXPECT_FLOAT_EQ(Score(0, Tanks), 1.0f);
}

TEST_F(cCPUTeamTest, BothComputerSidesBuyOnTheFirstFrameOfADemonstration) {
    cSettings::Instance()->demoMode = 1;
    StartBattle(0, 7);
    ASSERT_TRUE(Team(0)->units.empty());
    ASSERT_TRUE(Team(1)->units.empty());
    Step(16);
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(Team(side)->units.empty()) << side;
        EXPECT_NE(CPU(side)->currentPriority, None) << side;
        EXPECT_GE(CPU(side)->decisionTimer, 15000) << side;
        EXPECT_LE(CPU(side)->decisionTimer, 29999) << side;
    }
}

// The timer falls by 40 a frame at dt 20, so a plan that set it to T comes back after
// ceil(T / 40) frames: 375 to 750 frames, 7.5 to 15 s.
TEST_F(cCPUTeamTest, PlansComeSevenAndAHalfToFifteenSecondsApart) {
    cSettings::Instance()->demoMode = 1;
    StartBattle(0, 3);
    int lastTimer[2] = {0, 0}, lastPlan[2] = {0, 0}, plans[2] = {0, 0};
    for (int frame = 1; frame <= 4500; ++frame) {  // 90 s
        int before[2] = {CPU(0)->decisionTimer, CPU(1)->decisionTimer};
        Step(20);
        for (int side = 0; side < 2; ++side) {
            int timer = CPU(side)->decisionTimer;
            if (timer <= before[side]) continue;
            if (plans[side] > 0) {
                int gap = frame - lastPlan[side];
                EXPECT_EQ(gap, (lastTimer[side] + 39) / 40) << side << " " << frame;
                EXPECT_GE(gap * 20, 7500) << side;
                EXPECT_LE(gap * 20, 15000) << side;
            } else {
                EXPECT_EQ(frame, 1) << side;
            }
            ++plans[side];
            lastPlan[side] = frame;
            lastTimer[side] = timer;
        }
    }
    EXPECT_GE(plans[0], 6);
    EXPECT_GE(plans[1], 6);
}

TEST_F(cCPUTeamTest, ThePlanComesOnTheFrameThatTakesTheTimerToZeroOrBelow) {
    struct Case {
        int timer, dt;
        bool plans;
    } cases[] = {{1, 1, true}, {2, 1, true}, {3, 1, false}, {40, 20, true}, {41, 20, false}};
    for (const Case& c : cases) {
        StartDemo();
        Step(1);  // the first plans of both sides
        CPU(0)->decisionTimer = c.timer;
        Step(c.dt);
        EXPECT_EQ(CPU(0)->decisionTimer >= 15000, c.plans) << c.timer << " " << c.dt;
        battle->End();
    }
}

// A beaten side still plans, and what it buys never moves.
TEST_F(cCPUTeamTest, ABeatenSideStillPlans) {
    StartDemo();
    Team(1)->cash = 1000;
    Team(1)->OnDefeat();
    Step(20);
    ASSERT_FALSE(Team(1)->units.empty());
    float x = Team(1)->units[0]->position.x;
    Run(10);
    EXPECT_EQ(Team(1)->units[0]->position.x, x);
}

TEST_F(cCPUTeamTest, AnUnaffordablePlanBuysNothingAndSpeaksOnlyForTheUsersSide) {
    struct Case {
        bool demo;
        int userSide;
        const char* message;
    } cases[] = {{false, 0, "FIELD"}, {true, 1, "NOT ENOUGH MONEY"}};
    for (const Case& c : cases) {
        demo = c.demo;
        userSide = c.userSide;
        StartField();  // no money on this map
        Step(20);
        EXPECT_EQ(CPU(1)->currentPriority, Skirmish);
        EXPECT_TRUE(Team(1)->units.empty());
        EXPECT_EQ(battle->messageLabel.text, c.message) << c.demo;
        battle->End();
    }
}

// Which purchases each strategy makes, in order, for the draws of a seed. The seeds are picked so
// that the draws meet the thresholds (50 is not above 50, 51 is; likewise 74/75, 75/76, 25/26,
// and each band of the convoy's column). Soldiers draw for themselves as they are made, between
// the strategy's draws; each row buys the same whichever way those draws fall.
TEST_F(cCPUTeamTest, EachStrategyBuysInItsOrderForTheDraws) {
    const int T = UnitTank, K = UnitTruck, V = UnitVan, I = UnitInfantry, E = UnitEngineer;
    const std::vector<int> squad = {I, I, I, I, I}, pair = {E, E};
    auto cat = [](std::vector<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        int priority;
        unsigned seed;
        const char* draws;  // the strategy's own, up to its first soldier
        std::vector<int> bought;
    } cases[] = {
        {Skirmish, 13, "90 81 79 91", cat({{T, T, K, V}, squad})},
        {Skirmish, 16, "44 13 17 72", {T}},
        {Skirmish, 6806, "50 51 30 8", {T, K}},
        {Skirmish, 12552, "62 97 76 75", {T, T, K, V}},
        {Tanks, 421, "95 95 61 98 85 73 94 98, 97, 33", {T, T, T, T, T, T, T, T, T, K, V}},
        {Tanks, 934, "98 58 50 96 91 50 16 82, 51, 26", {T, T, T, T, T, T, K, V}},
        {Tanks, 16825, "79 9 71 86 31 64 71 67, 50, 25", {T, T, T, T, T, T, T}},
        {InfantryGroup, 607, "65 75", cat({{T}, pair, pair, {K}})},
        {InfantryGroup, 797, "50 83", cat({pair, pair})},
        {InfantryGroup, 592, "47 74", squad},
        {InfantryGroup, 165, "51 11", cat({{T}, squad, {K}})},
        {Convoy, 310552, "0: 43 50 49 20", cat({{T, K, T, K, T}, pair, pair, {V}})},
        {Convoy, 13548, "3: 47 75 25 51 30 41 50 74", {T, K, T, V, T, K, T, T, K, K, V}},
        {Convoy, 100575, "0: 19", cat({{T, K}, squad, {V, V, K, T, V}})},
    };
    for (const Case& c : cases) {
        StartDemo();
        Team(0)->cash = 100000;
        SeedRandom(c.seed);
        CPU(0)->priorities[c.priority]->Execute(*CPU(0));
        EXPECT_EQ(Types(0), c.bought) << c.priority << " seed " << c.seed << ": " << c.draws;
        battle->End();
    }
}

#ifdef ROTORFRONT_DIAG
TEST_F(cCPUTeamTest, TheReadoutShowsTheChoiceThenTheBaselineAndTheFourScores) {
    StartDemo();
    EXPECT_EQ(CPU(0)->readout.layer, LayerOverlay);
    EXPECT_EQ(CPU(0)->readout.position.x, 0.0f);
    EXPECT_EQ(CPU(0)->readout.position.y, 36.0f);
    EXPECT_EQ(CPU(1)->readout.layer, LayerOverlay);
    EXPECT_EQ(CPU(1)->readout.position.x, 0.0f);
    EXPECT_EQ(CPU(1)->readout.position.y, 48.0f);
    EXPECT_EQ(CPU(0)->readout.text, "");
    Step(20);  // nothing to spend, no units anywhere
    EXPECT_EQ(CPU(0)->readout.text, "TEAM: 1  0.20 1.00 0.00 0.20 0.20");
    EXPECT_EQ(CPU(1)->readout.text, "TEAM: 1  0.20 1.00 0.00 0.20 0.20");
    GiveUnits(1, 40);
    Team(0)->cash = 1000;
    CPU(0)->ChoosePriority();
    EXPECT_EQ(CPU(0)->readout.text, "TEAM: 2  0.20 0.50 0.80 0.10 0.60");
}
#endif
