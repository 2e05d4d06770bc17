// A battle played on the pad, frame by frame, repeats exactly from its seed: the same presses on
// the same frames give the same battle and leave the random numbers at the same place.
#include <cstdlib>
#include <vector>

#include "battle/battle_fixture.h"
#include "frame/flow_code.h"
#include "frame/input.h"
#include "frame/numeric.h"
#include "frame/settings.h"

namespace {

struct cPadChange {
    int frame, button;
    bool down;
};

// Off the pad, up and to the right with the gun held, a bomb and a rocket, then a tank and a van
// bought with the shift held; the computer plays the other side throughout.
const cPadChange kScript[] = {
    {60, PadUp, true},         {90, PadUp, false},          {90, PadRight, true},
    {150, PadGun, true},       {200, PadGun, false},        {210, PadBomb, true},
    {212, PadBomb, false},     {220, PadRocket, true},      {222, PadRocket, false},
    {230, PadRight, false},    {240, PadShift, true},       {242, PadBuyTank, true},
    {244, PadBuyTank, false},  {246, PadBuyVan, true},      {248, PadBuyVan, false},
    {250, PadShift, false},
};
const int kFrames = 1500;

class cBattleReplayTest : public cBattleTest {
protected:
    struct cOutcome {
        uint64_t digest;
        int nextRandom, ammo, bombs, rockets, units;
    };
    cOutcome Play() {
        cSettings::Instance()->demoMode = 0;
        cSettings::Instance()->userTeam = 0;
        StartBattle(0, 5);
        cOutcome out = {0, 0, 0, 0, 0, 0};
        size_t next = 0;
        const size_t changes = sizeof kScript / sizeof kScript[0];
        for (int frame = 0; frame < kFrames; ++frame) {
            for (; next < changes && kScript[next].frame == frame; ++next)
                kScript[next].down ? Press(kScript[next].button) : Release(kScript[next].button);
            if (frame == 300) {  // the user's weapons and purchases, before the fight thins them
                out.ammo = Chopper(0)->ammo;
                out.bombs = Chopper(0)->bombs;
                out.rockets = Chopper(0)->rockets;
                out.units = static_cast<int>(Team(0)->units.size());
            }
            EXPECT_EQ(Step(frame % 3 == 0 ? 16 : 17), FlowNone) << frame;
        }
        out.digest = Digest();
        out.nextRandom = NextRandom();
        battle->End();
        return out;
    }
};

}  // namespace

TEST_F(cBattleReplayTest, TheSamePadPressesOnTheSameFramesGiveTheSameBattle) {
    const cOutcome first = Play();
    // The script was played: the gun, a bomb and a rocket went, a tank and a van were bought.
    EXPECT_LT(first.ammo, 100);
    EXPECT_EQ(first.bombs, 9);
    EXPECT_EQ(first.rockets, 1);
    EXPECT_GE(first.units, 2);
    const cOutcome second = Play();
    EXPECT_EQ(second.digest, first.digest);
    EXPECT_EQ(second.nextRandom, first.nextRandom);
    EXPECT_EQ(second.ammo, first.ammo);
    EXPECT_EQ(second.units, first.units);
}
