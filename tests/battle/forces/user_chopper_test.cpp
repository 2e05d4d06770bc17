// The player's helicopter under the pad's buttons: the stick, the once-per-press weapons, the
// turn on release, the purchase shift and the freeze.
#include "battle/forces/forces_fixture.h"
#include "battle/forces/user_chopper.h"

class cUserChopperTest : public cForcesTest {
protected:
    void SetUp() override {
        cForcesTest::SetUp();
        StartField();
        chopper = static_cast<cUserChopper*>(Chopper(0));
        Fresh();
    }
    // In the air, nothing held, no latch set, no turn running.
    void Fresh() {
        cInput::Instance()->buttons = 0;
        chopper->Respawn();
        Hover(chopper, 1000.0f, 100.0f);
        for (cPressLatch& latch : chopper->buttonLatches) latch = cPressLatch{};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) chopper->Update(20);
    }
    cUserChopper* chopper = nullptr;
};

TEST_F(cUserChopperTest, TheStickGivesFullSidewaysAndShortensTheVerticalOnDiagonals) {
    enum Where { Air, Ground, OnPad };
    const float d = 0.70710678f;
    struct Case {
        Where where;
        int buttons[2];
        float dx, dy;
    } cases[] = {
        {Air, {PadRight, -1}, 1.0f, 0.0f},           {Air, {PadLeft, -1}, -1.0f, 0.0f},
        {Air, {PadUp, -1}, 0.0f, -1.0f},             {Air, {PadDown, -1}, 0.0f, 1.0f},
        {Air, {PadUpRight, -1}, 1.0f, -d},           {Air, {PadDownLeft, -1}, -1.0f, d},
        {Air, {PadLeft, PadDownLeft}, -1.0f, 0.4472136f}, {Air, {PadLeft, PadRight}, 0.0f, 0.0f},
        {Ground, {PadDown, -1}, 0.0f, 0.0f},         {Ground, {PadDownRight, -1}, 1.0f, 0.0f},
        {Ground, {PadUpLeft, -1}, -1.0f, -d},        {OnPad, {PadDownLeft, -1}, -1.0f, 0.0f},
        {OnPad, {PadUp, -1}, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        Fresh();
        if (c.where == Ground) Land(chopper, 1000.0f);
        if (c.where == OnPad) chopper->Respawn();
        for (int b : c.buttons)
            if (b >= 0) Hold(b);
        float dx = 9.0f, dy = 9.0f;
        chopper->ReadStick(dx, dy);
        EXPECT_FLOAT_EQ(dx, c.dx) << c.where << " " << c.buttons[0] << " " << c.buttons[1];
        EXPECT_FLOAT_EQ(dy, c.dy) << c.where << " " << c.buttons[0] << " " << c.buttons[1];
    }
}

TEST_F(cUserChopperTest, TheStickFliesItThroughTheBattle) {
    Press(PadRight);
    Step();
    EXPECT_FLOAT_EQ(chopper->position.x, 1004.0f);  // 0.2 px/ms with the look
    Release(PadRight);
    Press(PadLeft);
    Step();
    EXPECT_FLOAT_EQ(chopper->position.x, 1001.6f);  // 0.12 against it
    EXPECT_EQ(chopper->frame, FrameToOwn);
}

TEST_F(cUserChopperTest, TheGunFiresWhileHeldAtItsCooldown) {
    Hold(PadGun);
    Frames(20);
    EXPECT_EQ(chopper->ammo, 96);
}

TEST_F(cUserChopperTest, BombsAndRocketsGoOncePerPress) {
    Hold(PadBomb);
    Hold(PadRocket);
    Frames(10);
    EXPECT_EQ(chopper->bombs, 9);
    EXPECT_EQ(chopper->rockets, 1);
    Let(PadBomb);
    Let(PadRocket);
    Frames(1);
    Hold(PadBomb);
    Hold(PadRocket);
    Frames(1);
    EXPECT_EQ(chopper->bombs, 8);
    EXPECT_EQ(chopper->rockets, 0);
    // A press that found the bay empty is spent: bombs arriving while it is held stay aboard.
    chopper->bombs = 0;
    Let(PadBomb);
    Frames(1);
    Hold(PadBomb);
    Frames(1);
    chopper->bombs = 5;
    Frames(1);
    EXPECT_EQ(chopper->bombs, 5);
}

TEST_F(cUserChopperTest, TheTurnComesOnReleaseAndTheShiftHoldsTheButtonsBack) {
    Hold(PadTurn);
    Frames(3);
    EXPECT_FALSE(chopper->turning);
    Let(PadTurn);
    Frames(1);
    EXPECT_TRUE(chopper->turning);

    Fresh();  // pressed before the shift, released under it: turns once the shift is let go
    Hold(PadTurn);
    Frames(1);
    Hold(PadShift);
    Let(PadTurn);
    Frames(1);
    EXPECT_FALSE(chopper->turning);
    Let(PadShift);
    Frames(1);
    EXPECT_TRUE(chopper->turning);

    Fresh();  // pressed and released under the shift: nothing
    Hold(PadShift);
    Hold(PadTurn);
    Frames(1);
    Let(PadTurn);
    Frames(1);
    Let(PadShift);
    Frames(1);
    EXPECT_FALSE(chopper->turning);

    Fresh();  // a weapon held through the shift's release acts at once
    Hold(PadShift);
    Hold(PadBomb);
    Frames(1);
    EXPECT_EQ(chopper->bombs, 10);
    Let(PadShift);
    Frames(1);
    EXPECT_EQ(chopper->bombs, 9);
}

TEST_F(cUserChopperTest, AFrozenHelicopterReadsNothingAndHoldsStill) {
    Hold(PadUp);
    chopper->SetVelocity(1.0f, 0.0f);
    chopper->Freeze(1000);
    Frames(1);
    EXPECT_EQ(chopper->velocity.x, 0.0f);
    EXPECT_EQ(chopper->velocity.y, 0.0f);
    EXPECT_EQ(chopper->position.y, 100.0f);

    // Whether the bomb button acts on the first frame after the freeze, held at its end.
    struct Case {
        bool actedBefore, letGoDuring, acts;
    } cases[] = {
        {false, false, true},  // pressed during the freeze
        {true, false, false},  // held from before it
        {true, true, false},   // acted, let go and pressed again during it: the latch was never read
    };
    for (const Case& c : cases) {
        Fresh();
        if (c.actedBefore) {
            Hold(PadBomb);
            Frames(1);
        }
        int bombs = chopper->bombs;
        chopper->Freeze(1000);
        Frames(10);
        if (c.letGoDuring) Let(PadBomb);
        Frames(10);
        Hold(PadBomb);
        while (chopper->frozen) Frames(1);
        EXPECT_EQ(chopper->bombs, bombs) << c.actedBefore << c.letGoDuring;
        Frames(1);
        EXPECT_EQ(chopper->bombs, bombs - (c.acts ? 1 : 0)) << c.actedBefore << c.letGoDuring;
    }
}
