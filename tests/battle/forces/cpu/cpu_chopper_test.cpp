// The computer helicopter's decisions: when it decides, how the margin keeps the running
// behaviour, what a forced choice and the end of a followed object do, and the diagnostic line.
#include <algorithm>
#include <cstdio>

#include "battle/forces/cpu/cpu_chopper_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "frame/settings.h"

namespace {

// Every decision scores the running behaviour once more, for its margin.
bool Decided(const std::vector<cScriptedPriority*>& scripted, std::vector<int>& before) {
    bool decided = false;
    for (size_t i = 0; i < scripted.size(); ++i) {
        decided = decided || scripted[i]->evaluations != before[i];
        before[i] = scripted[i]->evaluations;
    }
    return decided;
}

}  // namespace

// The respawn freeze holds the first decision back to frame 51 at 20 ms; a freeze later on holds
// the timer where it stands, so the decisions after it come that much later.
TEST_F(cCPUChopperTest, DecisionsComeOnTheFirstUnfrozenFrameThenEveryTwoHundredMsOfUnfrozenTime) {
    StartDemo();
    std::vector<cScriptedPriority*> scripted = Script(CPU(0), {0.1f, 0.0f, 0.0f, 0.0f, 0.0f});
    Script(CPU(1), {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    std::vector<int> before(5, 0), decisions;
    for (int frame = 1; frame <= 130; ++frame) {
        Step(20);
        if (Decided(scripted, before)) decisions.push_back(frame);
        if (frame == 115) {
            EXPECT_EQ(CPU(0)->decisionTimer, 120);
            CPU(0)->Freeze(100);
        }
        if (frame > 115 && frame <= 120) {
            EXPECT_EQ(CPU(0)->decisionTimer, 120) << frame;
        }
    }
    EXPECT_EQ(decisions, (std::vector<int>{51, 61, 71, 81, 91, 101, 111, 126}));
    EXPECT_EQ(CPU(0)->currentPriority, PriorityImpedeChopper);
    EXPECT_EQ(scripted[0]->executes, 65 + 10);  // frames 51 to 115 and 121 to 130
    EXPECT_EQ(log, (std::vector<std::string>{"end 2", "begin 0"}));  // the refuelling was never begun
}

TEST_F(cCPUChopperTest, AChallengerMustBeatTheRunningBehaviourByMoreThanTheMargin) {
    struct Case {
        int running;
        std::vector<float> scores;
        int chosen;
        std::vector<std::string> log;
    } cases[] = {
        // Equal scores, and a lead of exactly the margin, never switch.
        {PriorityRefuel, {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}, PriorityRefuel, {}},
        {PriorityRefuel, {0.55f, 0.0f, 0.5f, 0.0f, 0.0f}, PriorityRefuel, {}},
        {PriorityRefuel, {0.5501f, 0.0f, 0.5f, 0.0f, 0.0f}, PriorityImpedeChopper, {"end 2", "begin 0"}},
        // A later challenger must beat an earlier winner by the margin as well.
        {PriorityAvoidMissile, {0.5f, 0.54f, 0.0f, 0.0f, 0.0f}, PriorityImpedeChopper, {"end 4", "begin 0"}},
        {PriorityAvoidMissile, {0.5f, 0.56f, 0.0f, 0.0f, 0.0f}, PriorityImpedeConvoy, {"end 4", "begin 1"}},
        {PriorityImpedeChopper, {0.3f, 0.0f, 0.0f, 0.0f, 0.3f}, PriorityImpedeChopper, {}},
        // From none the first is taken on any score, the next beats it by any amount, and any
        // further one must beat that by the margin.
        {PriorityNone, {-0.5f, -0.6f, -0.7f, -0.8f, -0.9f}, PriorityImpedeChopper, {"begin 0"}},
        {PriorityNone, {0.2f, 0.21f, 0.25f, 0.0f, 0.0f}, PriorityImpedeConvoy, {"begin 1"}},
        {PriorityNone, {0.2f, 0.21f, 0.27f, 0.0f, 0.0f}, PriorityRefuel, {"begin 2"}},
    };
    StartDemo();
    for (const Case& c : cases) {
        Script(CPU(0), c.scores);
        CPU(0)->currentPriority = c.running;
        log.clear();
        CPU(0)->ChoosePriority(false);
        EXPECT_EQ(CPU(0)->currentPriority, c.chosen) << c.running << " " << c.scores[0] << " " << c.scores[1];
        EXPECT_EQ(log, c.log) << c.running << " " << c.scores[0] << " " << c.scores[1];
    }
}

TEST_F(cCPUChopperTest, AForcedChoiceWithNothingBetterRestartsTheRunningBehaviour) {
    StartDemo();
    std::vector<cScriptedPriority*> scripted = Script(CPU(0), {0.3f, 0.3f, 0.3f, 0.5f, 0.3f});
    CPU(0)->currentPriority = PriorityGainBunkers;
    CPU(0)->ChoosePriority(true);
    EXPECT_EQ(CPU(0)->currentPriority, PriorityGainBunkers);
    EXPECT_EQ(log, (std::vector<std::string>{"end 3", "begin 3"}));
    scripted[1]->score = 0.6f;
    log.clear();
    CPU(0)->ChoosePriority(true);
    EXPECT_EQ(CPU(0)->currentPriority, PriorityImpedeConvoy);
    EXPECT_EQ(log, (std::vector<std::string>{"end 3", "begin 1"}));
}

// The followed object's end stops the behaviour at once; the next unfrozen update decides anew,
// whatever the timer says.
TEST_F(cCPUChopperTest, TheEndOfTheFollowedObjectStopsTheBehaviourAndTheNextUnfrozenUpdateDecides) {
    StartDemo();
    Script(CPU(0), {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    Hover(CPU(0), 1000.0f, 100.0f);
    cTank* tank = Add(1, new cTank(0.0f, 1), 1500.0f);
    CPU(0)->currentPriority = PriorityGainBunkers;
    CPU(0)->decisionTimer = 1000;
    CPU(0)->SetTarget(tank);
    Team(1)->units.pop_back();
    delete tank;
    EXPECT_EQ(log, (std::vector<std::string>{"end 3"}));
    EXPECT_EQ(CPU(0)->currentPriority, PriorityNone);
    EXPECT_EQ(CPU(0)->GetTarget(), nullptr);
    CPU(0)->Freeze(40);
    CPU(0)->Update(20);
    CPU(0)->Update(20);  // the freeze runs out in the helicopter's own update
    EXPECT_EQ(CPU(0)->currentPriority, PriorityNone);
    CPU(0)->Update(20);
    EXPECT_EQ(CPU(0)->currentPriority, PriorityImpedeChopper);
    EXPECT_EQ(CPU(0)->decisionTimer, 200);
}

TEST_F(cCPUChopperTest, TheEvadedMissileOrTheHuntedHelicopterGoneEndsTheBehaviourAtOnce) {
    StartDemo();
    Hover(CPU(0), 1000.0f, 100.0f);
    cProjectile* missile = MissileAfter(0, Centre(*CPU(0)) + cVector2(100.0f, 0.0f));
    CPU(0)->Update(20);
    ASSERT_EQ(CPU(0)->currentPriority, PriorityAvoidMissile);
    ASSERT_EQ(CPU(0)->GetTarget(), missile);
    std::vector<cProjectile*>& list = battle->GetProjectiles().list;
    list.erase(std::find(list.begin(), list.end(), missile));
    delete missile;
    EXPECT_EQ(CPU(0)->currentPriority, PriorityNone);
    EXPECT_EQ(CPU(0)->GetTarget(), nullptr);
    CPU(0)->Update(20);
    EXPECT_NE(CPU(0)->currentPriority, PriorityNone);
    EXPECT_EQ(CPU(0)->decisionTimer, 200);

    Hover(CPU(1), 1100.0f, 100.0f);
    Pin(CPU(0), PriorityImpedeChopper);
    ASSERT_EQ(CPU(0)->GetTarget(), CPU(1));
    CPU(1)->Kill();
    EXPECT_EQ(Team(1)->Update(20), StatusRespawned);
    EXPECT_EQ(CPU(0)->currentPriority, PriorityNone);
    EXPECT_EQ(CPU(0)->GetTarget(), nullptr);
    EXPECT_TRUE(CPU(1)->listeners.empty());
}

// On EASY the hunt scores 0.2f x 0.5f = 0.1f against the resting helicopter's 1.05f - 1.0f, just
// under 0.05f, plus the margin: in single precision the hunt wins the first decision (in exact
// arithmetic it would tie and the helicopter would stay on its pad). Three enemy units keep the
// raid at 0.06, below both.
TEST_F(cCPUChopperTest, OnEasyTheHuntWinsTheFirstDecisionInSinglePrecision) {
    cSettings::Instance()->difficulty = 0;
    StartDemo();
    for (int i = 0; i < 3; ++i) Add(1, new cInfantry(0.0f, 1, false), 1900.0f - 12.0f * static_cast<float>(i));
    cCPUChopper* chopper = CPU(0);
    EXPECT_EQ(chopper->priorities[PriorityImpedeChopper]->Evaluate(*chopper), 0.1f);
    EXPECT_EQ(chopper->priorities[PriorityRefuel]->Evaluate(*chopper), 1.05f - 1.0f);
    EXPECT_LT(1.05f - 1.0f + cCPUChopper::Margin, 0.1f);
    EXPECT_FLOAT_EQ(chopper->priorities[PriorityImpedeConvoy]->Evaluate(*chopper), 0.06f);
    Run(50);
    EXPECT_EQ(chopper->currentPriority, PriorityRefuel);
    EXPECT_FALSE(chopper->frozen);
    Step(20);
    EXPECT_EQ(chopper->currentPriority, PriorityImpedeChopper);
}

#ifdef ROTORFRONT_DIAG
// The index, two blanks, then the five scores with two decimals; a negative one keeps its sign.
TEST_F(cCPUChopperTest, TheReadoutShowsTheChoiceAndTheFiveScores) {
    StartDemo(1, 1, "BUNKER 1000 100 2 0\n");
    for (int team = 0; team < 2; ++team) {
        EXPECT_EQ(CPU(team)->readout.layer, LayerOverlay);
        EXPECT_EQ(CPU(team)->readout.position.x, 0.0f);
        EXPECT_EQ(CPU(team)->readout.text, "");
    }
    EXPECT_EQ(CPU(0)->readout.position.y, 30.0f);
    EXPECT_EQ(CPU(1)->readout.position.y, 42.0f);
    Add(0, new cInfantry(0.0f, 0, false), 400.0f);
    Step(20);             // the sides' first plans find no money
    Team(0)->cash = 1000;  // and the next are seconds away
    Run(50);
    EXPECT_EQ(CPU(0)->readout.text, "CPU: 0  0.10 0.00 0.05 -0.50 0.00");
    EXPECT_EQ(CPU(1)->readout.text, "CPU: 0  0.10 0.02 0.05 0.00 0.00");
}

// A hunt at 0.20 against the resting helicopter's 0.05 wins the first decision: the line reads
// "CPU: 0", never "CPU: 2" with those scores.
TEST_F(cCPUChopperTest, TheReadoutFollowsTheDecisionRule) {
    cSettings::Instance()->difficulty = 1;
    StartDemo();
    Run(51);
    EXPECT_EQ(CPU(0)->readout.text, "CPU: 0  0.20 0.00 0.05 0.00 0.00");
}

// Scores have no lower bound: even the longest floats fit, each appended behind the last.
TEST_F(cCPUChopperTest, TheReadoutHoldsEvenTheLongestScores) {
    StartDemo();
    const float big = 3.4028235e38f;
    Script(CPU(0), {-big, big, -1e30f, 0.004f, -0.006f});
    CPU(0)->currentPriority = PriorityNone;
    CPU(0)->ChoosePriority(false);
    char expected[400];
    std::snprintf(expected, sizeof expected, "CPU: 1  %0.02f %0.02f %0.02f 0.00 -0.01", static_cast<double>(-big),
                  static_cast<double>(big), static_cast<double>(-1e30f));
    EXPECT_EQ(CPU(0)->readout.text, expected);
}

TEST_F(cCPUChopperTest, TheSteeringMarkStartsAtTheOriginOnTheOverlay) {
    StartDemo();
    for (int team = 0; team < 2; ++team) {
        const cRenderable& mark = CPU(team)->steeringMark;
        EXPECT_EQ(mark.layer, LayerOverlay);
        EXPECT_EQ(mark.imageGroup, &cImageBank::Instance()->groups[ImageMark]);
        EXPECT_EQ(mark.position.x, 0.0f);
        EXPECT_EQ(mark.position.y, 0.0f);
        EXPECT_EQ(mark.frame, 0);
    }
}
#endif
