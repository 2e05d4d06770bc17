// The battle's own control: the name message, the camera and its locks, pausing, and the outcome
// decided from the two sides' statuses.
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/forces/vehicles.h"
#include "battle/world/balloon.h"
#include "battle/world/bomb.h"
#include "battle/world/bullet.h"
#include "battle/world/effects.h"
#include "battle/world/missile.h"
#include "battle/world/shrapnel.h"
#include "battle/world/world_test_objects.h"
#include "frame/flow_code.h"
#include "frame/input.h"
#include "frame/settings.h"

namespace {

class cBattleControlTest : public cBattleTest {
protected:
    // Both sides replaced by scripted ones, whose helicopters stay where the test puts them.
    void ScriptTeams() {
        for (int t = 0; t < 2; ++t) {
            battle->teams[t]->Clear();
            delete battle->teams[t];
            scripted[t] = new cScriptedTeam(t, log);
            battle->teams[t] = scripted[t];
        }
    }
    cScriptedTeam* User() { return scripted[battle->userTeam]; }
    cScriptedTeam* Other() { return scripted[1 - battle->userTeam]; }
    float Camera() { return battle->GetCameraX(screen); }

    cScriptedTeam* scripted[2] = {nullptr, nullptr};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(cBattleControlTest, TheMapNameHidesOnFrame250At20ms) {
    StartBattle(3);
    EXPECT_EQ(battle->messageLabel.text, "DUST CORRIDOR");
    EXPECT_EQ(battle->messageLabel.frame, 1);
    Run(249);
    EXPECT_TRUE(battle->messageLabel.visible);
    Run(1);
    EXPECT_FALSE(battle->messageLabel.visible);
}

TEST_F(cBattleControlTest, AStrayUserTeamInTheSettingsStartsTheBattleAsTeam0) {
    for (int stray : {7, -1}) {
        cSettings::Instance()->userTeam = stray;
        StartBattle(0);
        EXPECT_EQ(battle->userTeam, 0) << stray;
        ASSERT_NE(Team(0), nullptr);
        ASSERT_NE(Team(1), nullptr);
        EXPECT_EQ(Run(10), FlowNone);
        battle->End();
    }
}

TEST_F(cBattleControlTest, TheCameraCentresTheHelicoptersLeftEdgeAndClampsAtBothEnds) {
    struct Case {
        const char* map;  // the right edge as the map file's second number
        float chopperX, camera;
    };
    const Case cases[] = {
        {"1600", 800.0f, 640.0f},   {"1600", 100.0f, 0.0f},     {"1600", 1500.0f, 1280.0f},
        {"1600", 160.0f, 0.0f},     {"1600", 1440.0f, 1280.0f}, {"200", 100.0f, 0.0f},
        {"200", 170.0f, -120.0f},  // x 10 would show past the right edge: the right clamp, negative
    };
    for (const Case& c : cases) {
        WriteMap(9, std::string("FIELD\n0\n") + c.map + "\n0\n0\n");
        StartBattle(9);
        ScriptTeams();
        User()->chopper->SetPosition(c.chopperX, 100.0f);
        EXPECT_FLOAT_EQ(Camera(), c.camera) << c.map << " " << c.chopperX;
        battle->End();
    }
}

TEST_F(cBattleControlTest, ALossOfTheUsersHelicopterHoldsTheCameraFor50FramesAt20ms) {
    StartBattle(0);
    ScriptTeams();
    User()->chopper->SetPosition(700.0f, 100.0f);
    Step();
    ASSERT_FLOAT_EQ(Camera(), 540.0f);
    // The other side's loss does not hold the camera.
    Other()->script.push_back(StatusRespawned);
    User()->chopper->SetPosition(720.0f, 100.0f);
    Step();
    EXPECT_FALSE(battle->cameraLocked);
    EXPECT_FLOAT_EQ(Camera(), 560.0f);

    User()->script.push_back(StatusRespawned);
    User()->chopper->SetPosition(64.0f, 200.0f);  // back on its pad
    for (int frame = 1; frame <= 50; ++frame) {
        Step();
        ASSERT_FLOAT_EQ(Camera(), 560.0f) << frame;
    }
    Step();
    EXPECT_FLOAT_EQ(Camera(), 0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(cBattleControlTest, TheOutcomeLeavesTheBattle500FramesLaterAndPausingStopsTheCount) {
    for (int pausedFrames : {0, 30}) {
        StartBattle(0);
        ScriptTeams();
        User()->script.push_back(StatusWon);
        ASSERT_EQ(Step(), FlowNone);  // the outcome frame
        for (int frame = 1; frame < 500 + pausedFrames; ++frame) {
            // Paused from frame 100; the frame that resumes counts again.
            if (pausedFrames > 0 && (frame == 100 || frame == 100 + pausedFrames)) Press(PadPause);
            if (pausedFrames > 0 && (frame == 101 || frame == 101 + pausedFrames)) Release(PadPause);
            ASSERT_EQ(Step(), FlowNone) << pausedFrames << " " << frame;
        }
        EXPECT_EQ(Step(), FlowQuit) << pausedFrames;
        battle->End();
    }
}

TEST_F(cBattleControlTest, OnePressOfThePauseButtonTogglesOnceAndNothingMovesWhilePaused) {
    StartBattle(0);
    ScriptTeams();
    cTestObject* object = new cTestObject();
    object->SetVelocity(0.01f, 0.0f);
    battle->GetMap().objects.push_back(object);
    Step();
    ASSERT_EQ(object->updates, 1);
    const float x = object->position.x;
    const int teamUpdates = User()->updates;

    Press(PadPause);
    Run(20);  // held: paused once
    EXPECT_TRUE(battle->paused);
    EXPECT_TRUE(battle->pauseMenu.items[0].visible);
    EXPECT_EQ(battle->messageLabel.text, "PAUSED");
    Release(PadPause);
    Run(20);
    EXPECT_TRUE(battle->paused);
    EXPECT_EQ(object->updates, 1);
    EXPECT_EQ(object->position.x, x);
    EXPECT_EQ(User()->updates, teamUpdates);
    EXPECT_EQ(Other()->updates, teamUpdates);

    Press(PadPause);
    Step();
    EXPECT_FALSE(battle->paused);
    EXPECT_FALSE(battle->messageLabel.visible);
    EXPECT_FALSE(battle->pauseMenu.items[0].visible);
    EXPECT_EQ(object->updates, 2);
    EXPECT_GT(object->position.x, x);
}

TEST_F(cBattleControlTest, TheOutcomeTable) {
    struct Case {
        int userTeam, su, so;
        const char* message;
        std::vector<std::string> calls;  // sides by index
        int focus;                       // the team whose enemy base the camera shows
    };
    const Case cases[] = {
        {0, StatusWon, StatusNone, "YOU WIN!", {"0 win", "1 defeat"}, 0},
        {1, StatusWon, StatusRespawned, "YOU WIN!", {"1 win", "0 defeat"}, 1},
        {0, StatusLost, StatusRespawned, "YOU LOSE!", {"0 defeat", "1 win"}, 1},
        {0, StatusNone, StatusWon, "YOU LOSE!", {"0 defeat", "1 win"}, 1},
        {1, StatusRespawned, StatusLost, "YOU WIN!", {"1 win", "0 defeat"}, 1},
        {0, StatusWon, StatusWon, "YOU LOSE!", {"0 win", "1 defeat", "0 defeat", "1 win"}, 1},
        {1, StatusWon, StatusWon, "YOU LOSE!", {"1 win", "0 defeat", "1 defeat", "0 win"}, 0},
        {0, StatusLost, StatusWon, "YOU LOSE!", {"0 defeat", "1 win", "0 defeat", "1 win"}, 1},
    };
    for (const Case& c : cases) {
        cSettings::Instance()->userTeam = c.userTeam;
        StartBattle(0);  // right edge 1600
        ScriptTeams();
        log.clear();
        User()->script.push_back(c.su);
        Other()->script.push_back(c.so);
        Step();
        const std::string where = std::to_string(c.userTeam) + " " + std::to_string(c.su) + std::to_string(c.so);
        EXPECT_EQ(battle->messageLabel.text, c.message) << where;
        EXPECT_TRUE(battle->messageLabel.visible) << where;
        EXPECT_EQ(log, c.calls) << where;
        EXPECT_FLOAT_EQ(Camera(), c.focus == 1 ? 0.0f : 1280.0f) << where;
        EXPECT_EQ(battle->lockTime, 10000 - 20) << where;

        // Afterwards nothing the sides answer changes anything.
        User()->script = {StatusRespawned, StatusWon, StatusLost};
        Other()->script = {StatusWon, StatusLost, StatusRespawned};
        User()->chopper->SetPosition(800.0f, 100.0f);
        Run(3);
        EXPECT_EQ(battle->messageLabel.text, c.message) << where;
        EXPECT_EQ(log, c.calls) << where;
        EXPECT_EQ(battle->lockTime, 10000 - 80) << where;
        EXPECT_FLOAT_EQ(Camera(), c.focus == 1 ? 0.0f : 1280.0f) << where;
        battle->End();
    }
}

TEST_F(cBattleControlTest, AStatusOutsideTheKnownOnesIsIgnored) {
    StartBattle(0);
    ScriptTeams();
    User()->script.push_back(7);
    Other()->script.push_back(-2);
    Step();
    EXPECT_FALSE(battle->cameraLocked);
    EXPECT_FALSE(battle->outcomeDecided);
    EXPECT_TRUE(log.empty());
}

TEST_F(cBattleControlTest, QuittingDuringTheOutcomeLockDoesNotCarryIntoTheNextBattle) {
    StartBattle(0);
    ScriptTeams();
    User()->script.push_back(StatusLost);
    Step();
    ASSERT_TRUE(battle->leaveWhenUnlocked);
    Press(PadPause);
    Step();
    Release(PadPause);
    Press(PadDown);
    Step();
    Release(PadDown);
    Press(PadSelect);
    ASSERT_EQ(Step(), FlowQuit);
    Release(PadSelect);
    battle->End();

    StartBattle(0);
    ScriptTeams();
    User()->chopper->SetPosition(700.0f, 100.0f);
    EXPECT_EQ(Run(600), FlowNone);
    EXPECT_FLOAT_EQ(Camera(), 540.0f);
    Press(PadPause);
    Step();
    EXPECT_EQ(battle->pauseMenu.selection, 1);  // the cursor stays on the item last chosen
    Step();
    EXPECT_EQ(battle->pauseMenu.items[1].frame, 1);
}

// An enemy super bunker over the user's pad takes the helicopter on the battle's first frame: the
// respawn lock then holds the camera over the pad, where that frame would have put it, and not
// where the battle before left it.
TEST_F(cBattleControlTest, ALossOnTheFirstFrameHoldsTheCameraOverThePad) {
    struct Case {
        int userTeam;
        const char* bunker;
        float camera;  // of a helicopter on its pad on the 1600 px field
    };
    const Case cases[] = {{0, "SUPERBUNKER 100 1 0\n", 0.0f}, {1, "SUPERBUNKER 1500 0 0\n", 1280.0f}};
    for (const Case& c : cases) {
        cSettings::Instance()->userTeam = c.userTeam;
        StartBattle(0);
        ScriptTeams();
        User()->chopper->SetPosition(700.0f, 100.0f);
        Step();
        ASSERT_FLOAT_EQ(Camera(), 540.0f);
        battle->End();

        WriteMap(9, std::string("FIELD\n0\n1600\n0\n1\n") + c.bunker);
        StartBattle(9);
        Step();
        ASSERT_TRUE(battle->cameraLocked) << c.userTeam;
        EXPECT_FLOAT_EQ(Camera(), c.camera) << c.userTeam;
        battle->End();
    }
}

namespace {

// Every pool a battle takes its objects from, with what it holds at the moment.
struct cPoolState {
    const char* what;
    const cObjectPool& pool;
};

std::vector<cPoolState> BattlePools() {
    return {{"tank", cTank::Pool()},         {"truck", cTruck::Pool()},
            {"van", cVan::Pool()},           {"infantry", cInfantry::Pool()},
            {"bullet", cBullet::Pool()},     {"bomb", cBomb::Pool()},
            {"missile", cMissile::Pool()},   {"shrapnel", cShrapnel::Pool()},
            {"shell", cFireworksShell::Pool()}, {"particle", cFireworksParticle::Pool()},
            {"splat", cSplat::Pool()},       {"grave", cGrave::Pool()},
            {"smoke", cSmoke::Pool()},       {"trail", cTrail::Pool()},
            {"balloon", cBalloon::Pool()},   {"string", cBalloonString::Pool()}};
}

}  // namespace

// A demonstration fought with crazy shrapnel fills the pools; when the battle ends every object
// is gone and every pool has given its memory back, so that none is held from one battle into
// the next or into the menus.
TEST_F(cBattleControlTest, EndingTheBattleEmptiesAndFreesEveryPool) {
    cSettings::Instance()->demoMode = 1;
    cSettings::Instance()->shrapnel = 1;
    StartBattle(1, 9);
    for (const cPoolState& p : BattlePools()) EXPECT_GT(p.pool.Capacity(), 0u) << p.what << ": made ready at the start";
    Run(3000, 17);
    EXPECT_GT(cSplat::Pool().Out(), 0u);
    EXPECT_GT(cInfantry::Pool().Out(), 0u);
    battle->End();
    for (const cPoolState& p : BattlePools()) {
        EXPECT_EQ(p.pool.Out(), 0u) << p.what;
        EXPECT_EQ(p.pool.Capacity(), 0u) << p.what;
    }
}
