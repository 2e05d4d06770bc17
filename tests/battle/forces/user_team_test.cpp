// The player's side: the starting lives, the losses counted against them, and the purchases
// made with the shift held, once per press.
#include <vector>

#include "battle/forces/forces_fixture.h"
#include "battle/forces/user_team.h"

// Fixture whose SetUp starts the field, takes the player's side and gives it 1000 cash, so
// purchases wait only on the button latches unless a test sets the cash lower.
class cUserTeamTest : public cForcesTest {
protected:
    void SetUp() override {
        cForcesTest::SetUp();
        StartField();
        team = static_cast<cUserTeam*>(UserTeam());
        team->cash = 1000;
    }
    // Unit types in list order, so a test can check the order the purchases came in.
    std::vector<int> Types() const {
        std::vector<int> types;
        for (cUnit* u : team->units) types.push_back(u->GetType());
        return types;
    }
    cUserTeam* team = nullptr;
};

// A hand-edited options file may hold any number of lives.
TEST_F(cUserTeamTest, StartingLivesAreKeptBetweenOneAndTwenty) {
    struct Case {
        int asked, lives;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {3, 3}, {20, 20}, {21, 20}};
    cMap& map = battle->GetMap();
    for (const Case& c : cases) {
        map.startLives = c.asked;
        cUserTeam side(0, map);
        EXPECT_EQ(side.lives, c.lives) << c.asked;
    }
}

TEST_F(cUserTeamTest, EachLossCostsALifeAndTheOneAfterTheLastLoses) {
    battle->GetMap().startLives = 3;
    cUserTeam side(0, battle->GetMap());
    std::vector<int> statuses, lives;
    for (int i = 0; i < 5; ++i) {
        side.chopper->Kill();
        statuses.push_back(side.Update(20));
        lives.push_back(side.lives);
    }
    // Three lives cover three losses (3 to 2, 1, 0); the fourth loss finds none left and reports
    // the loss, and lives stays at 0.
    EXPECT_EQ(statuses, (std::vector<int>{StatusRespawned, StatusRespawned, StatusRespawned, StatusLost, StatusLost}));
    EXPECT_EQ(lives, (std::vector<int>{2, 1, 0, 0, 0}));
}

TEST_F(cUserTeamTest, PurchasesActOncePerPressWithTheShiftHeld) {
    Hold(PadBuyTank);
    team->Update(20);
    EXPECT_TRUE(team->units.empty());  // no shift: that is the bomb button
    Let(PadBuyTank);
    Hold(PadShift);
    // A frame with the shift held and the buy button up, so the press that follows counts as new.
    team->Update(20);
    Hold(PadBuyTank);
    // Held for three frames: still one tank.
    team->Update(20);
    team->Update(20);
    team->Update(20);
    EXPECT_EQ(team->units.size(), 1u);
    Let(PadBuyTank);
    team->Update(20);
    Hold(PadBuyTank);
    team->Update(20);
    EXPECT_EQ(team->units.size(), 2u);
    // The shift let go first: the latch stays set until a frame with the shift and the button up.
    Let(PadShift);
    team->Update(20);
    Let(PadBuyTank);
    team->Update(20);
    Hold(PadShift);
    Hold(PadBuyTank);
    // The frame before had both up but no shift, so the latch was still set and this press buys
    // nothing; the release under the shift at the next frame clears it.
    team->Update(20);
    EXPECT_EQ(team->units.size(), 2u);
    Let(PadBuyTank);
    team->Update(20);
    Hold(PadBuyTank);
    team->Update(20);
    EXPECT_EQ(team->units.size(), 3u);
}

TEST_F(cUserTeamTest, ButtonsPressedTogetherBuyInOrderAgainstWhatIsLeft) {
    team->cash = 75;
    Hold(PadShift);
    Hold(PadBuyInfantry);
    Hold(PadBuyVan);
    Hold(PadBuyTank);
    // The tank's 50 is taken first, leaving 25: too little for the van, and exactly the 25 the
    // soldiers' purchase costs, which adds five soldiers.
    team->Update(20);
    EXPECT_EQ(Types(), (std::vector<int>{UnitTank, UnitInfantry, UnitInfantry, UnitInfantry, UnitInfantry,
                                         UnitInfantry}));
    EXPECT_EQ(team->cash, 0);
}

TEST_F(cUserTeamTest, ALifeCostsAHundredAndWaitsForTheCash) {
    team->cash = 99;
    int lives = team->lives;
    Hold(PadShift);
    Hold(PadBuyLife);
    for (int i = 0; i < 3; ++i) {
        // Hidden each frame, so the checks below see the message shown again by that frame.
        battle->HideMessage();
        team->Update(20);
        EXPECT_EQ(battle->messageLabel.text, "NOT ENOUGH MONEY");
        EXPECT_TRUE(battle->messageLabel.visible);
    }
    EXPECT_EQ(team->lives, lives);
    team->cash = 100;  // as income would bring it, with the buttons still held
    team->Update(20);
    EXPECT_EQ(team->lives, lives + 1);
    EXPECT_EQ(team->cash, 0);
    team->cash = 500;
    team->Update(20);
    // The held press has already bought its life: 500 buys nothing until the button is let go.
    EXPECT_EQ(team->lives, lives + 1);
    Let(PadBuyLife);
    team->Update(20);
    Hold(PadBuyLife);
    team->Update(20);
    EXPECT_EQ(team->lives, lives + 2);
    EXPECT_EQ(team->cash, 400);
}

TEST_F(cUserTeamTest, TheBatchButtonBuysSixteenTimesPerPressInTheDiagnosticBuild) {
    team->cash = 100000;
    Hold(PadShift);
    Hold(PadBuyBatch);
    team->Update(20);
    team->Update(20);
#ifdef ROTORFRONT_DIAG
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {UnitTank, UnitVan, UnitTruck});
    expected.insert(expected.end(), 5, UnitInfantry);
    EXPECT_EQ(Types(), expected);
    // Sixteen purchases: fifteen vehicles at 50 each and one soldiers' purchase of five at 25.
    EXPECT_EQ(team->cash, 100000 - 15 * 50 - 25);
    Let(PadBuyBatch);
    team->Update(20);
    Hold(PadBuyBatch);
    team->Update(20);
    // The next press adds another 20 units.
    EXPECT_EQ(team->units.size(), 40u);
#else
    EXPECT_TRUE(team->units.empty());
#endif
}
