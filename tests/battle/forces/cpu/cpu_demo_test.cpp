// A demonstration, both sides the computer's: within five minutes each helicopter leaves its
// pad, fights, comes home to refuel and ferries soldiers. The field is the test's own, a bunker
// at each end and one in the middle, so that the shipped maps' tuning for short, decided
// demonstrations does not end this one before the helicopters have done all four.
#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/battle_fixture.h"
#include "frame/settings.h"

namespace {

struct cSeen {
    bool leftPad = false;   // flew clear of its pad
    bool fought = false;    // spent a shot, bomb or rocket while hunting or raiding
    bool refuelled = false;  // rested on its pad with the refuelling running, after a flight
    bool ferried = false;   // dropped a passenger while ferrying
};

}  // namespace

TEST_F(cBattleTest, InTheDemonstrationBothHelicoptersLeaveFightRefuelAndFerry) {
    cSettings::Instance()->demoMode = 1;
    cSettings::Instance()->difficulty = 0;
    WriteMap(9, "FIELD\n0\n1600\n400\n3\nBUNKER 420 400 0 1\nBUNKER 800 300 2 0\nBUNKER 1180 400 1 1\n");
    StartBattle(9, 1);
    cSeen seen[2];
    bool flown[2] = {false, false};  // since the last freeze
    for (int frame = 0; frame < 5 * 60 * 50; ++frame) {
        cCPUChopper* chopper[2];
        int stores[2];
        size_t aboard[2];
        for (int side = 0; side < 2; ++side) {
            chopper[side] = static_cast<cCPUChopper*>(Chopper(side));
            stores[side] = chopper[side]->ammo + chopper[side]->bombs + chopper[side]->rockets;
            aboard[side] = chopper[side]->passengers.size();
        }
        Step(20);
        for (int side = 0; side < 2; ++side) {
            cCPUChopper* c = chopper[side];
            cSeen& s = seen[side];
            int running = c->currentPriority;
            if (c->frozen) flown[side] = false;
            if (!c->frozen && !c->IsOverPad() && c->position.y < 180.0f) flown[side] = s.leftPad = true;
            int spent = stores[side] - (c->ammo + c->bombs + c->rockets);
            if (spent > 0 && (running == PriorityImpedeChopper || running == PriorityImpedeConvoy)) s.fought = true;
            if (flown[side] && running == PriorityRefuel && c->IsOverPad() && !c->frozen) s.refuelled = true;
            if (c->passengers.size() < aboard[side] && running == PriorityGainBunkers) s.ferried = true;
        }
    }
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(seen[side].leftPad) << side;
        EXPECT_TRUE(seen[side].fought) << side;
        EXPECT_TRUE(seen[side].refuelled) << side;
        EXPECT_TRUE(seen[side].ferried) << side;
    }
}
