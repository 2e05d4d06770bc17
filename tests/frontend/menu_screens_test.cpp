// The three menu screens on their own: cursor wrap and highlight, the options' clamps and
// names, the volumes, and the texts that show them.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "frame/settings.h"
#include "frontend/audio_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"
#include "support/sdl_fixture.h"

namespace {

using cMenuScreensTest = cSdlTest;

// Each screen is built on its own, with no frontend around it, and std::function lets one loop
// hold a maker and an item getter for each screen type.
TEST_F(cMenuScreensTest, CursorWrapsAndUpdateHighlightsOnlyTheCursorItem) {
    struct Case {
        const char* name;
        std::function<cFrontendScreen*()> make;
        std::function<cLabel*(cFrontendScreen*)> items;
        int count;
    };
    const Case cases[] = {
        {"main", [] { return new cMainMenu(); }, [](cFrontendScreen* s) { return static_cast<cMainMenu*>(s)->items; },
         cMainMenu::ItemCount},
        {"options", [] { return new cOptionsScreen(); },
         [](cFrontendScreen* s) { return static_cast<cOptionsScreen*>(s)->items; }, cOptionsScreen::ItemCount},
        {"audio", [] { return new cAudioScreen(); },
         [](cFrontendScreen* s) { return static_cast<cAudioScreen*>(s)->items; }, cAudioScreen::ItemCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<cFrontendScreen> screen(c.make());
        cLabel* items = c.items(screen.get());
        // Starting at 0, Up wraps to the last item and Down from there wraps back to 0, so a
        // second Down puts the cursor on item 1.
        EXPECT_EQ(screen->cursor, 0);
        screen->CursorUp();
        EXPECT_EQ(screen->cursor, c.count - 1);
        screen->CursorDown();
        EXPECT_EQ(screen->cursor, 0);
        screen->CursorDown();
        // After Update only the cursor's item has frame 1 and every other item has frame 0.
        EXPECT_EQ(screen->Update(20), FlowNone);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(items[i].frame, i == 1 ? 1 : 0) << i;
    }
}

TEST_F(cMenuScreensTest, MainMenuLayout) {
    cMainMenu menu;
    // A 14-character item gives (320 - 84) / 2 = 118. Items sit 20 pixels apart from y 100 on
    // layer 10, with the logo on layer 9.
    const float itemX[] = {118, 124, 121, 133, 148};  // (320 - 6 * length) / 2
    for (int i = 0; i < cMainMenu::ItemCount; ++i) {
        EXPECT_FLOAT_EQ(menu.items[i].position.x, itemX[i]) << i;
        EXPECT_FLOAT_EQ(menu.items[i].position.y, 100.0f + 20.0f * i) << i;
        EXPECT_EQ(menu.items[i].layer, 10);
    }
    // The version, credit and contact lines sit at the left edge, 6 pixels apart from y 208.
    const cLabel* lines[] = {&menu.versionLabel, &menu.creditLabel, &menu.contactLabel};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(lines[i]->position.x, 0.0f);
        EXPECT_FLOAT_EQ(lines[i]->position.y, 208.0f + 6.0f * i);
    }
    EXPECT_EQ(menu.versionLabel.text, "V0.30B");
    EXPECT_EQ(menu.logo.layer, 9);
    // Left, right and back are nothing here.
    for (int item = 0; item < cMainMenu::ItemCount; ++item) {
        EXPECT_EQ(menu.Adjust(item, -1), FlowNone);
        EXPECT_EQ(menu.Adjust(item, 1), FlowNone);
    }
    EXPECT_EQ(menu.Back(), FlowNone);
    // Index 5, one past the five positions in itemX, activates nothing either.
    EXPECT_EQ(menu.Activate(5), FlowNone);
}

// Settings as a hand-edited file or earlier presses left them, one adjustment (step 0: none,
// the screen only shows them), and what the item and the setting then hold.
TEST_F(cMenuScreensTest, OptionsClampNameAndCentreTheirValues) {
    // The member pointer lets one table cover five int settings. x is the label's centred
    // position, so "MAP <03>", 8 characters, gives (320 - 48) / 2 = 136.
    struct Case {
        int cSettings::*field;
        int start;
        int mapCount;
        int item;
        int step;
        int expected;
        const char* text;
        float x;  // below 0: not checked
    };
    int cSettings::*const map = &cSettings::map;
    int cSettings::*const difficulty = &cSettings::difficulty;
    int cSettings::*const lives = &cSettings::startLives;
    int cSettings::*const shrapnel = &cSettings::shrapnel;
    int cSettings::*const team = &cSettings::userTeam;
    // Adjusting clamps. A map goes into 0 to mapCount - 1, so with ten maps 12 - 1 and INT_MAX + 1
    // both give 9, and any step gives 0 with zero or fewer maps. Difficulty goes into 0 to 2,
    // lives into 1 to 20, and shrapnel stops at 1. The team flips, so 2 + 1 and -5 - 1 both end at
    // 0. Step 0 keeps an out-of-range value as read while the text still names a level, so 7 shows
    // HARD and -3 shows EASY.
    const Case cases[] = {
        {map, 3, 10, 0, 0, 3, "MAP <03>", 136},
        {map, 0, 10, 0, -1, 0, "MAP <00>", -1},
        {map, 9, 10, 0, 1, 9, "MAP <09>", -1},
        {map, 12, 10, 0, 0, 12, "MAP <12>", -1},
        {map, 12, 10, 0, -1, 9, "MAP <09>", -1},
        {map, 0, 0, 0, 1, 0, "MAP <00>", -1},
        {map, 5, 0, 0, -1, 0, "MAP <00>", -1},
        {map, 5, -4, 0, 1, 0, "MAP <00>", -1},
        {map, INT_MAX, 10, 0, 1, 9, "MAP <09>", -1},
        {difficulty, 0, 10, 1, -1, 0, "DIFFICULTY <EASY>", 109},
        {difficulty, 0, 10, 1, 1, 1, "DIFFICULTY <MEDIUM>", 103},
        {difficulty, 2, 10, 1, 1, 2, "DIFFICULTY <HARD>", 109},
        {difficulty, 7, 10, 1, 0, 7, "DIFFICULTY <HARD>", -1},
        {difficulty, -3, 10, 1, 0, -3, "DIFFICULTY <EASY>", -1},
        {difficulty, 7, 10, 1, -1, 2, "DIFFICULTY <HARD>", -1},
        {lives, 20, 10, 2, 1, 20, "START LIVES <20>", -1},
        {lives, 1, 10, 2, -1, 1, "START LIVES <1>", -1},
        {lives, 0, 10, 2, 0, 0, "START LIVES <0>", -1},
        {lives, 0, 10, 2, 1, 1, "START LIVES <1>", -1},
        {shrapnel, 0, 10, 3, 1, 1, "SHRAPNEL <CRAZY>", -1},
        {shrapnel, 1, 10, 3, 1, 1, "SHRAPNEL <CRAZY>", -1},
        {shrapnel, 9, 10, 3, 0, 9, "SHRAPNEL <CRAZY>", -1},
        {shrapnel, -1, 10, 3, 0, -1, "SHRAPNEL <NORMAL>", -1},
        {team, 0, 10, 4, -1, 1, "USER TEAM <BLUE>", -1},
        {team, 0, 10, 4, 1, 1, "USER TEAM <BLUE>", -1},
        {team, 1, 10, 4, 1, 0, "USER TEAM <GREEN>", -1},
        {team, 1, 10, 4, -1, 0, "USER TEAM <GREEN>", -1},
        {team, 2, 10, 4, 0, 2, "USER TEAM <BLUE>", -1},
        {team, 2, 10, 4, 1, 0, "USER TEAM <GREEN>", -1},
        {team, -5, 10, 4, -1, 0, "USER TEAM <GREEN>", -1},
    };
    cSettings* settings = cSettings::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.start << " step " << c.step);
        // Every field goes back to a plain value first so that no case starts from the one before
        // it. Then mapCount and the field under test are set.
        settings->map = 0;
        settings->difficulty = 0;
        settings->startLives = 3;
        settings->shrapnel = 0;
        settings->userTeam = 0;
        settings->mapCount = c.mapCount;
        settings->*c.field = c.start;
        // The screen is built after the settings, so its texts start from them. With step 0 only
        // what the constructor wrote is checked.
        cOptionsScreen screen;
        if (c.step != 0) {
            EXPECT_EQ(screen.Adjust(c.item, c.step), FlowNone);
        }
        EXPECT_EQ(settings->*c.field, c.expected);
        EXPECT_EQ(screen.items[c.item].text, c.text);
        if (c.x >= 0) {
            EXPECT_FLOAT_EQ(screen.items[c.item].position.x, c.x);
        }
        // Option rows sit 20 pixels apart from y 90, ten higher than the main menu's rows.
        EXPECT_FLOAT_EQ(screen.items[c.item].position.y, 90.0f + 20.0f * c.item);
    }
}

TEST_F(cMenuScreensTest, OptionsBackAndSelect) {
    cOptionsScreen screen;
    cSettings* settings = cSettings::Instance();
    settings->startLives = 3;
    // Activate on every value item is no action. Adjust on BACK leaves startLives, which item 2
    // would change, at 3.
    for (int item = 0; item < cOptionsScreen::ItemBack; ++item) EXPECT_EQ(screen.Activate(item), FlowNone);
    EXPECT_EQ(screen.Adjust(cOptionsScreen::ItemBack, 1), FlowNone);
    EXPECT_EQ(screen.items[cOptionsScreen::ItemBack].text, "BACK");
    EXPECT_EQ(settings->startLives, 3);
    // nextScreen is preset to 2 so the checks prove that Activate and Back write ScreenMainMenu
    // themselves.
    screen.nextScreen = 2;
    EXPECT_EQ(screen.Activate(cOptionsScreen::ItemBack), FlowSwitchScreen);
    EXPECT_EQ(screen.nextScreen, ScreenMainMenu);
    screen.nextScreen = 2;
    EXPECT_EQ(screen.Back(), FlowSwitchScreen);
    EXPECT_EQ(screen.nextScreen, ScreenMainMenu);
}

TEST_F(cMenuScreensTest, AudioVolumesStepWithinTheirLevels) {
    struct Case {
        int music, sfx;
        int item, step;
        int musicAfter, sfxAfter;
    };
    // Both volumes stop at 0 and 15, and a step on item 2, BACK, changes neither.
    const Case cases[] = {
        {0, 8, 0, -1, 0, 8},   {8, 8, 0, 1, 9, 8},    {15, 8, 0, 1, 15, 8}, {8, 15, 1, 1, 8, 15},
        {8, 0, 1, -1, 8, 0},   {8, 3, 1, -1, 8, 2},   {8, 8, 2, 1, 8, 8},
    };
    cSettings* settings = cSettings::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " step " << c.step);
        settings->SetMusicVolume(c.music);
        settings->SetSfxVolume(c.sfx);
        cAudioScreen screen;
        EXPECT_EQ(screen.Adjust(c.item, c.step), FlowNone);
        EXPECT_EQ(settings->musicVolume, c.musicAfter);
        EXPECT_EQ(settings->sfxVolume, c.sfxAfter);
        EXPECT_EQ(screen.items[0].text, "MUSIC VOLUME <" + std::to_string(c.musicAfter) + ">");
        EXPECT_EQ(screen.items[1].text, "SFX VOLUME <" + std::to_string(c.sfxAfter) + ">");
        for (int i = 0; i < cAudioScreen::ItemCount; ++i) {
            const cLabel& label = screen.items[i];
            // Each label is centred again on its own width when its text changes length, 20 pixels
            // apart from y 100.
            EXPECT_FLOAT_EQ(label.position.x, (320.0f - static_cast<float>(label.GetWidth())) * 0.5f) << i;
            EXPECT_FLOAT_EQ(label.position.y, 100.0f + 20.0f * i) << i;
        }
    }
}

// The pad's global volume buttons go to the settings, not to the screen.
TEST_F(cMenuScreensTest, AudioTextsKeepOldLevelsUntilTheNextChangeHere) {
    cSettings* settings = cSettings::Instance();
    settings->SetMusicVolume(8);
    settings->SetSfxVolume(8);
    cAudioScreen screen;
    settings->SetMusicVolume(3);
    settings->SetSfxVolume(3);
    // The texts the constructor wrote stay as they were while the settings change beneath them.
    EXPECT_EQ(screen.items[0].text, "MUSIC VOLUME <8>");
    EXPECT_EQ(screen.items[1].text, "SFX VOLUME <8>");
    // One SFX step rebuilds both texts from the settings: music shows 3 and SFX shows 3 + 1 = 4.
    screen.Adjust(cAudioScreen::ItemSfxVolume, 1);
    EXPECT_EQ(screen.items[0].text, "MUSIC VOLUME <3>");
    EXPECT_EQ(screen.items[1].text, "SFX VOLUME <4>");
    // Back and the BACK item both leave, while Activate on a volume item does nothing.
    EXPECT_EQ(screen.Back(), FlowSwitchScreen);
    EXPECT_EQ(screen.Activate(cAudioScreen::ItemBack), FlowSwitchScreen);
    EXPECT_EQ(screen.Activate(cAudioScreen::ItemMusicVolume), FlowNone);
}

}  // namespace
