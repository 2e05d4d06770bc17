// The landing pads: where they stand, how they animate under a helicopter, and when they fire
// at the enemy helicopter.
#include <cmath>

#include "battle/battle_fixture.h"
#include "battle/world/landing_pad.h"
#include "battle/world/projectile.h"

namespace {

class cLandingPadTest : public cBattleTest {
protected:
    void SetUp() override {
        cBattleTest::SetUp();
        StartBattle(0);  // right edge 1600
        pad = battle->GetMap().landingPads[0];
        enemy = Chopper(1);
        FarAway();
    }
    void FarAway() { enemy->SetPosition(1000.0f, 100.0f); }
    // The enemy helicopter 218 px above the pad's centre and as far to the side as needed for the
    // squared centre distance to come out exactly 47600.
    void AtTheRangeLimit() {
        float padCentreX = pad->position.x + 0.5f * pad->GetWidth();
        float padCentreY = pad->position.y + 0.5f * pad->GetHeight();
        float y = padCentreY - 218.0f - 0.5f * enemy->GetHeight();
        float x = padCentreX + std::sqrt(47600.0f - 218.0f * 218.0f) - 0.5f * enemy->GetWidth();
        for (int i = 0; i < 100000; ++i) {
            enemy->SetPosition(x, y);
            float d = CentreDistanceSquared(*pad, *enemy);
            if (d == 47600.0f) return;
            x = std::nextafter(x, d < 47600.0f ? 1e9f : -1e9f);
        }
        FAIL() << "no position at exactly 47600";
    }
    // The nearest position toward the pad that comes out below 47600.
    void JustInside() {
        while (CentreDistanceSquared(*pad, *enemy) >= 47600.0f)
            enemy->SetPosition(std::nextafter(enemy->position.x, -1e9f), enemy->position.y);
    }

    cLandingPad* pad = nullptr;
    cChopper* enemy = nullptr;
};

}  // namespace

TEST_F(cLandingPadTest, PadsStandOnTheGroundLine64PixelsInFromTheirEnds) {
    cLandingPad* right = battle->GetMap().landingPads[1];
    EXPECT_EQ(pad->position.x, 64.0f);
    EXPECT_EQ(right->position.x, static_cast<float>(1600 - right->GetWidth() - 64));
    EXPECT_EQ(pad->position.y + pad->GetHeight(), static_cast<float>(GroundLineY));
    EXPECT_EQ(right->position.y + right->GetHeight(), static_cast<float>(GroundLineY));
    EXPECT_EQ(pad->GetType(), MapObjectLandingPad);
    EXPECT_EQ(pad->team, 0);
    EXPECT_EQ(right->team, 1);
    EXPECT_EQ(pad->layer, LayerFixtures);
}

TEST_F(cLandingPadTest, AnOccupiedPadStepsOnceMoreThan99msHavePassed) {
    ASSERT_EQ(pad->imageGroup->images.size(), 4u);
    pad->animTimer = 0;
    pad->occupied = true;
    const int dts[] = {30, 30, 30, 10, 99, 1, 100, 100};
    const int frames[] = {0, 0, 0, 1, 1, 2, 0, 1};
    for (int i = 0; i < 8; ++i) {
        pad->Update(dts[i]);
        EXPECT_EQ(pad->frame, frames[i]) << i;
    }
    // The timer runs on while the pad is empty, so a landing steps at once.
    pad->occupied = false;
    pad->Update(500);
    EXPECT_EQ(pad->frame, 1);
    pad->occupied = true;
    pad->Update(1);
    EXPECT_EQ(pad->frame, 2);
}

TEST_F(cLandingPadTest, AMissileLeavesOnceMoreThan1000msHavePassedWithTheEnemyInRange) {
    AtTheRangeLimit();
    pad->fireTimer = 0;
    pad->Update(2000);
    EXPECT_EQ(pad->fireTimer, 2000);  // exactly 47600: out of range
    JustInside();
    ASSERT_LT(CentreDistanceSquared(*pad, *enemy), 47600.0f);
    pad->fireTimer = 0;
    pad->Update(600);
    pad->Update(400);
    EXPECT_EQ(pad->fireTimer, 1000);
    pad->Update(1);
    EXPECT_EQ(pad->fireTimer, 0);
    // Time piles up while the helicopter is away, and a return draws a missile at once.
    FarAway();
    pad->Update(1500);
    EXPECT_EQ(pad->fireTimer, 1500);
    AtTheRangeLimit();
    JustInside();
    pad->Update(1);
    EXPECT_EQ(pad->fireTimer, 0);
}

TEST_F(cLandingPadTest, TheMissileIsAddedToTheProjectiles) {
    AtTheRangeLimit();
    JustInside();
    pad->fireTimer = 1000;
    pad->Update(1);
    ASSERT_EQ(battle->GetProjectiles().list.size(), 1u);
    EXPECT_EQ(battle->GetProjectiles().list[0]->GetType(), ProjectileMissile);
    EXPECT_EQ(battle->GetProjectiles().list[0]->team, 0);
}

TEST_F(cLandingPadTest, ADisabledPadShowsFrame3AndNeverFires) {
    AtTheRangeLimit();
    JustInside();
    pad->occupied = true;
    pad->disabled = true;
    pad->fireTimer = 5000;
    for (int i = 0; i < 10; ++i) pad->Update(200);
    EXPECT_EQ(pad->frame, 3);
    EXPECT_EQ(pad->fireTimer, 5000);
    EXPECT_TRUE(battle->GetProjectiles().list.empty());
}
