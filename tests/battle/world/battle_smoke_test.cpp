// A battle starts on every generated map and runs without anyone at the pad.
#include "battle/battle_fixture.h"
#include "frame/flow_code.h"

TEST_F(cBattleTest, ABattleStartsAndRuns) {
    StartBattle(0);
    EXPECT_TRUE(battle->active);
    EXPECT_EQ(Run(100), FlowNone);
}
