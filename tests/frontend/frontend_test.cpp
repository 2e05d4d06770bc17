// The screen manager driven as the main loop drives it: pad events polled, then fixed 20 ms
// updates.
#include <gtest/gtest.h>

#include <vector>

#include "frame/display.h"
#include "frame/input.h"
#include "frame/settings.h"
#include "frontend/audio_screen.h"
#include "frontend/frontend.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"
#include "support/sdl_fixture.h"

namespace {

const int kSelect = 18;
const int kBack = 15;

class cFrontendTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        cInput::Instance()->buttons = 0;  // nothing held over from an earlier test in this process
    }

    void TearDown() override {
        frontend.DestroyScreens();
        cSdlTest::TearDown();
    }

    static void Pad(const std::vector<int>& down, const std::vector<int>& up = {}) {
        for (int b : down) PushButton(b, true);
        for (int b : up) PushButton(b, false);
        cInput::Instance()->Poll();
    }

    int Step() { return frontend.Update(20); }

    // Puts the manager on a screen with its cursor on an item, as if the user had gone there.
    void Show(int screen, int cursor) {
        frontend.screens[frontend.currentScreen]->SetVisible(false);
        frontend.currentScreen = screen;
        frontend.screens[screen]->SetVisible(true);
        frontend.screens[screen]->cursor = cursor;
    }

    void ExpectOnlyShown(int screen) {
        const int counts[ScreenCount] = {cMainMenu::ItemCount, cOptionsScreen::ItemCount, cAudioScreen::ItemCount};
        cMainMenu* menu = static_cast<cMainMenu*>(frontend.screens[ScreenMainMenu]);
        cLabel* items[ScreenCount] = {menu->items, static_cast<cOptionsScreen*>(frontend.screens[ScreenOptions])->items,
                                      static_cast<cAudioScreen*>(frontend.screens[ScreenAudio])->items};
        EXPECT_EQ(frontend.currentScreen, screen);
        for (int s = 0; s < ScreenCount; ++s) {
            for (int i = 0; i < counts[s]; ++i) EXPECT_EQ(items[s][i].visible, s == screen) << s << " " << i;
        }
        // The logo and the bottom lines stay up under every screen.
        EXPECT_TRUE(menu->logo.visible);
        EXPECT_TRUE(menu->versionLabel.visible && menu->creditLabel.visible && menu->contactLabel.visible);
    }

    cFrontend frontend;
};

// The select that left the pause menu, or a back held at that moment, is not a press.
TEST_F(cFrontendTest, ButtonHeldAtStartActsOnlyAfterReleaseAndPress) {
    for (int button : {kSelect, kBack}) {
        SCOPED_TRACE(button);
        frontend.DestroyScreens();
        Pad({button});
        frontend.Start();
        Show(ScreenOptions, cOptionsScreen::ItemBack);  // both buttons leave from here
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(), FlowNone);
        Pad({}, {button});
        EXPECT_EQ(Step(), FlowNone);
        Pad({button});
        EXPECT_EQ(Step(), FlowSwitchScreen);
        ExpectOnlyShown(ScreenMainMenu);
        // Still held on the main menu, whose first item would start a battle: nothing.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(), FlowNone);
        Pad({}, {button});
        Step();
    }
}

TEST_F(cFrontendTest, HeldDirectionActsAtOnceThenEveryElevenFrames) {
    Pad({PadDown});  // held before the menus exist: acts on the first update
    frontend.Start();
    cFrontendScreen* menu = frontend.screens[ScreenMainMenu];
    std::vector<int> moves;
    for (int frame = 0; frame < 40; ++frame) {
        int before = menu->cursor;
        Step();
        if (menu->cursor != before) moves.push_back(frame);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 11, 22, 33}));
    EXPECT_EQ(menu->cursor, 4);

    // Released mid-wait: one frame with nothing held, and a new press acts at once.
    Pad({}, {PadDown});
    Step();
    Pad({PadDown});
    Step();
    EXPECT_EQ(menu->cursor, 0);  // wrapped from QUIT
}

TEST_F(cFrontendTest, PressAddedWhileAnotherDirectionIsHeldWaitsForTheTimer) {
    cSettings::Instance()->startLives = 3;
    frontend.Start();
    Show(ScreenOptions, cOptionsScreen::ItemMap);
    cFrontendScreen* options = frontend.screens[ScreenOptions];
    Pad({PadDown});
    Step();
    EXPECT_EQ(options->cursor, cOptionsScreen::ItemDifficulty);
    for (int frame = 1; frame < 11; ++frame) {
        if (frame == 5) Pad({PadRight});
        Step();
        EXPECT_EQ(cSettings::Instance()->startLives, 3) << frame;
    }
    // Down moves first, so right adjusts the item the cursor has just reached.
    Step();
    EXPECT_EQ(options->cursor, cOptionsScreen::ItemStartLives);
    EXPECT_EQ(cSettings::Instance()->startLives, 4);
}

TEST_F(cFrontendTest, DownAndUpTogetherLeaveTheCursorInPlace) {
    frontend.Start();
    frontend.screens[ScreenMainMenu]->cursor = 2;
    Pad({PadDown, PadUp});
    Step();
    EXPECT_EQ(frontend.screens[ScreenMainMenu]->cursor, 2);
}

TEST_F(cFrontendTest, LeftAndRightTogetherOnMapZeroEndOnMapOne) {
    cSettings::Instance()->map = 0;
    cSettings::Instance()->mapCount = 3;
    frontend.Start();
    Show(ScreenOptions, cOptionsScreen::ItemMap);
    Pad({PadLeft, PadRight});
    EXPECT_EQ(Step(), FlowNone);
    EXPECT_EQ(cSettings::Instance()->map, 1);
}

// Every switch, and which answer wins when select and back come in the same frame: the later
// of the two replaces the earlier, and only a final switch answer switches.
TEST_F(cFrontendTest, SelectAndBackResultsAndScreenSwitches) {
    struct Case {
        const char* name;
        int screen, cursor;
        std::vector<int> buttons;
        int result, shownAfter, demoMode;  // demoMode -1: left as it was
    };
    const Case cases[] = {
        {"start new game", ScreenMainMenu, 0, {kSelect}, FlowPlay, ScreenMainMenu, 0},
        {"game options", ScreenMainMenu, 1, {kSelect}, FlowSwitchScreen, ScreenOptions, -1},
        {"audio options", ScreenMainMenu, 2, {kSelect}, FlowSwitchScreen, ScreenAudio, -1},
        {"demo mode", ScreenMainMenu, 3, {kSelect}, FlowPlay, ScreenMainMenu, 1},
        {"quit", ScreenMainMenu, 4, {kSelect}, FlowQuit, ScreenMainMenu, -1},
        {"back on main menu", ScreenMainMenu, 1, {kBack}, FlowNone, ScreenMainMenu, -1},
        {"options select on a value", ScreenOptions, 2, {kSelect}, FlowNone, ScreenOptions, -1},
        {"options BACK item", ScreenOptions, 5, {kSelect}, FlowSwitchScreen, ScreenMainMenu, -1},
        {"options back button", ScreenOptions, 3, {kBack}, FlowSwitchScreen, ScreenMainMenu, -1},
        {"audio select on a value", ScreenAudio, 0, {kSelect}, FlowNone, ScreenAudio, -1},
        {"audio BACK item", ScreenAudio, 2, {kSelect}, FlowSwitchScreen, ScreenMainMenu, -1},
        {"audio back button", ScreenAudio, 1, {kBack}, FlowSwitchScreen, ScreenMainMenu, -1},
        {"options select and back", ScreenOptions, 0, {kSelect, kBack}, FlowSwitchScreen, ScreenMainMenu, -1},
        {"game options and back", ScreenMainMenu, 1, {kSelect, kBack}, FlowNone, ScreenMainMenu, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontend.DestroyScreens();
        Pad({}, {kSelect, kBack});
        cSettings::Instance()->demoMode = 7;
        frontend.Start();
        Show(c.screen, c.cursor);
        Pad(c.buttons);
        // The buttons stay held after the press: the answer comes once.
        EXPECT_EQ(Step(), c.result);
        EXPECT_EQ(Step(), FlowNone);
        ExpectOnlyShown(c.shownAfter);
        EXPECT_EQ(cSettings::Instance()->demoMode, c.demoMode < 0 ? 7 : c.demoMode);
    }
}

TEST_F(cFrontendTest, ReturningToTheMainMenuFindsItsCursorWhereItWas) {
    frontend.Start();
    frontend.screens[ScreenMainMenu]->cursor = 1;
    Pad({kSelect});
    Step();
    Pad({kBack}, {kSelect});
    Step();
    EXPECT_EQ(frontend.currentScreen, ScreenMainMenu);
    EXPECT_EQ(frontend.screens[ScreenMainMenu]->cursor, 1);

    // New screens after a battle start over on the first item.
    frontend.DestroyScreens();
    frontend.DestroyScreens();
    for (cFrontendScreen* s : frontend.screens) EXPECT_EQ(s, nullptr);
    frontend.Start();
    EXPECT_EQ(frontend.screens[ScreenMainMenu]->cursor, 0);
}

TEST_F(cFrontendTest, DestroyedScreensLeaveNothingInTheDisplay) {
    cSettings::Instance();  // and with it the audio system's song caption, which stays
    std::vector<size_t> before;
    for (const auto& layer : cDisplay::Instance()->layers) before.push_back(layer.size());
    frontend.Start();
    frontend.DestroyScreens();
    for (int i = 0; i < LayerCount; ++i) EXPECT_EQ(cDisplay::Instance()->layers[i].size(), before[i]) << i;
}

// Kept as pictures for a person to look at; with the test font every glyph is a solid block.
TEST_F(cFrontendTest, RendersTheThreeScreens) {
    WriteAllImages();
    ASSERT_EQ(cImageBank::Instance()->LoadAll(screen), 0);
    frontend.Start();
    cMainMenu* menu = static_cast<cMainMenu*>(frontend.screens[ScreenMainMenu]);
    EXPECT_FLOAT_EQ(menu->logo.position.x, (320 - 256) * 0.5f);

    const Uint16 black = MapRgb(0, 0, 0);
    struct Shot {
        const char* name;
        std::vector<int> press;  // from the main menu with its cursor on item 0
        bool mainItemRowLit;     // row 102 at the centre: the main menu's first item
    };
    const Shot shots[] = {
        {"menu_main", {}, true},
        {"menu_options", {PadDown, kSelect}, false},
        {"menu_audio", {PadDown, PadDown, kSelect}, true},  // its first item shares that row
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        for (int b : s.press) {
            Pad({b});
            Step();
            Pad({}, {b});
            Step();
        }
        Step();
        cDisplay::Instance()->Render(0.0f, 0.0f);
        SaveScreen(s.name);
        EXPECT_NE(PixelAt(160, 40), black);   // the logo
        EXPECT_NE(PixelAt(2, 210), black);    // the version line
        EXPECT_NE(PixelAt(2, 222), black);    // the contact line
        EXPECT_EQ(PixelAt(160, 102) != black, s.mainItemRowLit);
        Pad({kBack});
        Step();
        Pad({}, {kBack});
        Step();
        frontend.screens[ScreenMainMenu]->cursor = 0;
    }
}

}  // namespace
