#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_system.h"
#include "frame/app.h"
#include "frame/input.h"
#include "frame/settings.h"
#include "support/sdl_fixture.h"

// The main loop driven pass by pass with frame times of the test's choosing; the mixer stays
// closed, so every effect request is dropped and nothing depends on the real-time clock.
class AppLoopTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        app = new cApp();
        app->screen = screen;
        app->BeginLoop();
    }
    void TearDown() override {
        app->EndLoop();
        delete app;
        cSdlTest::TearDown();
    }
    bool Pass(int dt) {
        cInput::Instance()->Poll();
        return app->Pass(dt);
    }
    void Hold(int button, bool down) {
        PushButton(button, down);
    }
    // Whether the pass drew: the display clears the screen to black when it renders.
    bool PassDraws(int dt) {
        SDL_FillRect(screen, nullptr, MapRgb(255, 255, 255));
        Pass(dt);
        return PixelAt(319, 239) == 0;
    }
    // The passes, out of count, on which a held button acted on the effects volume.
    std::vector<int> VolumeActions(int dt, int count) {
        std::vector<int> acted;
        for (int i = 0; i < count; ++i) {
            int before = cSettings::Instance()->sfxVolume;
            Pass(dt);
            if (cSettings::Instance()->sfxVolume != before) acted.push_back(i);
        }
        return acted;
    }
    cApp* app = nullptr;
};

TEST_F(AppLoopTest, APassWithoutTimeUpdatesAndDrawsNothing) {
    EXPECT_FALSE(PassDraws(0));
    EXPECT_FALSE(PassDraws(-3));
    EXPECT_TRUE(PassDraws(16));
}

TEST_F(AppLoopTest, HeldVolumeButtonRepeatsAfterMoreThan200ms) {
    struct Case { int dt; std::vector<int> passes; };
    const Case cases[] = {{20, {0, 12, 24}}, {16, {0, 14, 28}}};
    for (const Case& c : cases) {
        cSettings::Instance()->SetSfxVolume(0);
        cSettings::Instance()->SetMusicVolume(0);
        Hold(16, true);
        EXPECT_EQ(VolumeActions(c.dt, 30), c.passes) << c.dt;
        EXPECT_EQ(cSettings::Instance()->musicVolume, 3);
        Hold(16, false);
        Pass(c.dt);  // the release clears the latch
    }
}

TEST_F(AppLoopTest, VolumeDownWinsAndButtonsActWithoutTime) {
    Hold(16, true);
    Hold(17, true);
    Pass(0);  // the button rules run also on passes without time
    EXPECT_EQ(cSettings::Instance()->sfxVolume, 7);
    EXPECT_EQ(cSettings::Instance()->musicVolume, 7);
    Hold(16, false);
    Hold(17, false);
    Pass(10);
    for (int i = 0; i < 10; ++i) {  // a fresh press acts at once; at 0 it stays at 0
        Hold(17, true);
        Pass(10);
        Hold(17, false);
        Pass(10);
    }
    EXPECT_EQ(cSettings::Instance()->sfxVolume, 0);
}

TEST_F(AppLoopTest, NextSongButtonRespectsThePurchaseShift) {
    std::atomic<bool>& flag = cAudioSystem::Instance()->nextSongRequested;
    Hold(11, true);
    Hold(9, true);
    Pass(20);
    EXPECT_FALSE(flag);
    Hold(11, false);
    Pass(20);  // 11 released while 9 is held: the request comes on this pass
    EXPECT_TRUE(flag);
    Pass(20);  // the audio update of the next pass takes it (no playlist: it only clears)
    EXPECT_FALSE(flag);
    std::vector<int> requests;  // passes after the one that asked
    for (int i = 2; i < 30; ++i) {
        Pass(20);
        if (flag) requests.push_back(i);
    }
    EXPECT_EQ(requests, (std::vector<int>{12, 24}));
}

TEST_F(AppLoopTest, StartingAndLeavingABattleDrawsNothingOnTheTransitionPasses) {
    Hold(18, true);  // START NEW GAME is under the cursor
    EXPECT_FALSE(PassDraws(16));
    EXPECT_EQ(app->inBattle, 1);
    EXPECT_EQ(app->frontend.screens[0], nullptr);
    EXPECT_TRUE(app->battle.active);
    EXPECT_EQ(cSettings::Instance()->demoMode, 0);
    // Out through the pause menu's QUIT TO MENU.
    Hold(PadSelect, false);
    EXPECT_TRUE(PassDraws(16));
    Hold(PadPause, true);
    EXPECT_TRUE(PassDraws(16));  // paused, and still drawn
    Hold(PadDown, true);
    EXPECT_TRUE(PassDraws(16));  // down to QUIT TO MENU
    Hold(PadDown, false);
    Hold(PadSelect, true);
    EXPECT_FALSE(PassDraws(16));
    EXPECT_EQ(app->inBattle, 0);
    EXPECT_FALSE(app->battle.active);
    ASSERT_NE(app->frontend.screens[0], nullptr);
    EXPECT_TRUE(PassDraws(16));
    EXPECT_EQ(app->inBattle, 0);  // select still held: not a new press
}

TEST_F(AppLoopTest, QuitFromTheMenuOrTheWindow) {
    Hold(0, true);  // up wraps to QUIT
    EXPECT_FALSE(Pass(16));
    Hold(0, false);
    Hold(18, true);
    EXPECT_TRUE(Pass(16));

    SDL_Event e;
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(Pass(0));
}

TEST_F(AppLoopTest, RepeatTimersStopGrowingWhileNothingActs) {
    for (int i = 0; i < 5000; ++i) Pass(1000000);
    EXPECT_LE(app->volumeKeyTime, 1000200);
    EXPECT_LE(app->songKeyTime, 1000200);
    Hold(16, true);
    int before = cSettings::Instance()->sfxVolume;
    Pass(1000000);
    EXPECT_EQ(cSettings::Instance()->sfxVolume, before + 1);
}

#ifdef ROTORFRONT_DIAG
TEST_F(AppLoopTest, FrameRateReadout) {
    ASSERT_NE(app->fpsLabel, nullptr);
    EXPECT_EQ(app->fpsLabel->position.x, 200.0f);
    EXPECT_EQ(app->fpsLabel->position.y, 20.0f);
    EXPECT_EQ(app->fpsLabel->layer, 8);
    EXPECT_EQ(app->fpsLabel->text, "");
    Pass(16);
    EXPECT_EQ(app->fpsLabel->text, "FPS: 62.50 (0)");
    Pass(0);
    EXPECT_EQ(app->fpsLabel->text, "FPS: 62.50 (0)");
}
#endif
