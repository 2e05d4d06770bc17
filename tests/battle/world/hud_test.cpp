// The head-up display: the user's numbers in their places, and the fuel gauge.
#include <cmath>

#include "battle/battle_fixture.h"
#include "battle/forces/user_team.h"
#include "battle/world/player_status.h"
#include "frame/settings.h"

namespace {

// Fixture for the head-up display tests: it reaches the live battle's player status and draws the
// fuel gauge onto the test screen.
class cHudTest : public cBattleTest {
protected:
    // This is a reference into the current battle's map, so it is only usable after StartBattle
    // and until the battle ends.
    cPlayerStatus& Hud() { return battle->GetMap().playerStatus; }
    // These values together give the green gauge that AFullyStockedHelicopterShowsAGreenGauge
    // expects; lowering bombs alone to 9 turns the gauge red.
    void FullStocks(cChopper* c) {
        c->fuel = 500.0f;
        c->health = 500;
        c->bombs = 10;
        c->rockets = 2;
        c->ammo = 100;
    }
    // The gauge's row drawn onto a cleared screen: how far the fill reaches and in what colour.
    int FilledLength(Uint16& colour) {
        // The fill is non-zero and the empty part of the gauge is 0, so painting white first and
        // counting non-zero pixels measures only the fill.
        SDL_FillRect(screen, nullptr, MapRgb(255, 255, 255));
        Hud().Draw(0.0f, 0.0f, screen);
        // Column 0 of row 10 is the gauge's first column; it holds the fill colour only when the
        // length is above 0.
        colour = PixelAt(0, 10);
        // The count runs along row 11 from column 0 to the first pixel of value 0, stopping at the
        // screen width; for example, fuel 250 gives 160 of 320 columns.
        int length = 0;
        while (length < screen->w && PixelAt(length, 11) != 0) ++length;
        return length;
    }
};

}  // namespace

// The setting is written before StartBattle so that the battle starts with it.
TEST_F(cHudTest, TheTextsShowTheUsersNumbersInTheirPlaces) {
    cSettings::Instance()->userTeam = 1;
    StartBattle(0);
    cTeam* team = UserTeam();
    // Lives live on cUserTeam, so the cast must succeed before they can be set.
    cUserTeam* user = dynamic_cast<cUserTeam*>(team);
    ASSERT_NE(user, nullptr);
    cChopper* c = team->chopper;
    team->cash = 1234;
    user->lives = 3;
    c->bombs = 10;
    c->rockets = 2;
    c->ammo = 100;
    // The texts are built from the numbers by Update, so every number is set before this call.
    Hud().Update(20);
    struct Case {
        const cLabel& label;
        const char* text;
        float x, y;
    };
    // Cash sits alone on row 21; the other four labels share row 15, 80 px apart from x 0.
    const Case cases[] = {{Hud().cashLabel, "CASH: $1234", 0.0f, 21.0f},  {Hud().livesLabel, "LIVES: 3", 0.0f, 15.0f},
                          {Hud().bombsLabel, "BOMBS: 10", 80.0f, 15.0f},   {Hud().rocketsLabel, "ROCKETS: 2", 160.0f, 15.0f},
                          {Hud().ammoLabel, "AMMO: 100", 240.0f, 15.0f}};
    for (const Case& k : cases) {
        EXPECT_EQ(k.label.text, k.text);
        EXPECT_EQ(k.label.position.x, k.x) << k.text;
        EXPECT_EQ(k.label.position.y, k.y) << k.text;
        EXPECT_TRUE(k.label.visible) << k.text;
        EXPECT_EQ(k.label.frame, 0) << k.text;
        EXPECT_EQ(k.label.layer, LayerOverlay) << k.text;
    }
    // A negative amount is printed as it stands, with the minus after the dollar sign.
    team->cash = -5;
    Hud().Update(20);
    EXPECT_EQ(Hud().cashLabel.text, "CASH: $-5");
    // Ending the battle hides the labels and leaves no fuel bar.
    battle->End();
    EXPECT_FALSE(Hud().cashLabel.visible);
    EXPECT_EQ(Hud().fuelBar, nullptr);
}

// In the demonstration the labels stay hidden and their text stays empty after Update, while the
// gauge is still drawn.
TEST_F(cHudTest, TheDemonstrationHidesTheTextsAndLeavesThemUnrefreshed) {
    cSettings::Instance()->demoMode = 1;
    StartBattle(0);
    Team(0)->cash = 999;
    Hud().Update(20);
    for (const cLabel* l : {&Hud().cashLabel, &Hud().livesLabel, &Hud().bombsLabel, &Hud().rocketsLabel, &Hud().ammoLabel})
        EXPECT_FALSE(l->visible);
    EXPECT_EQ(Hud().cashLabel.text, "");
    Uint16 colour = 0;
    Chopper(0)->fuel = 250.0f;
    EXPECT_EQ(FilledLength(colour), 160);  // the gauge still shows
}

// The length is fuel / 500 × 320, truncated and clamped to 0..320: for example, 499 gives 319.36,
// which becomes 319, and 0.4 gives 0.256, which becomes 0.
TEST_F(cHudTest, TheGaugeWidthFollowsTheFuelWithinTheScreen) {
    struct Case {
        float fuel;
        int length;
    };
    const Case cases[] = {{500.0f, 320}, {250.0f, 160}, {0.4f, 0}, {0.0f, 0}, {-50.0f, 0}, {600.0f, 320}, {499.0f, 319}};
    StartBattle(0);
    cChopper* c = Chopper(0);
    c->bombs = 9;  // one bomb short: red throughout
    for (const Case& k : cases) {
        EXPECT_EQ(FuelGaugeLength(k.fuel, 320), k.length) << k.fuel;
        c->fuel = k.fuel;
        Uint16 colour = 0;
        EXPECT_EQ(FilledLength(colour), k.length) << k.fuel;
        EXPECT_EQ(PixelAt(319, 9), MapRgb(255, 255, 255)) << "only rows 10 to 13";
        EXPECT_EQ(PixelAt(319, 14), MapRgb(255, 255, 255));
        if (k.length > 0) {
            // The colour is checked only when there is a fill, because column 0 holds no fill
            // colour at length 0.
            EXPECT_EQ(colour, MapRgb(198, 0, 0)) << k.fuel;
        }
    }
    // A NaN fuel value gives an empty gauge rather than an undefined length.
    EXPECT_EQ(FuelGaugeLength(std::nanf(""), 320), 0);
}

TEST_F(cHudTest, AFullTankWithOneBombShortIsRed) {
    StartBattle(0);
    FullStocks(Chopper(0));
    Chopper(0)->bombs = 9;
    Uint16 colour = 0;
    EXPECT_EQ(FilledLength(colour), 320);
    EXPECT_EQ(colour, MapRgb(198, 0, 0));
}

TEST_F(cHudTest, AFullyStockedHelicopterShowsAGreenGauge) {
    StartBattle(0);
    FullStocks(Chopper(0));
    Uint16 colour = 0;
    EXPECT_EQ(FilledLength(colour), 320);
    EXPECT_EQ(colour, MapRgb(0, 198, 0));
}
