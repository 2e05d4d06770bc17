// Whole battles on the generated maps with both sides buying squads, engineers and tanks on a
// fixed beat: the ground war runs in them, and the same seed gives the same battle.
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/forces/infantry.h"
#include "battle/world/bunker.h"
#include "frame/settings.h"

namespace {

class cGroundWarBattleTest : public cBattleTest {
protected:
    // Owners of every bunker and super bunker, in list order.
    std::vector<int> Owners() {
        std::vector<int> owners;
        for (const cMapObject* o : battle->GetMap().objects)
            if (o->GetType() == MapObjectBunker || o->GetType() == MapObjectSuperBunker) owners.push_back(o->team);
        return owners;
    }
};

}  // namespace

TEST_F(cGroundWarBattleTest, DemonstrationBattlesRepeatExactlyAndTheirSoldiersFightOverTheBunkers) {
    cSettings::Instance()->demoMode = 1;  // no one at the pad
    int changed = 0, soldiers = 0;
    for (int map = 0; map < 5; ++map) {
        uint64_t digest[2] = {0, 0};
        for (int run = 0; run < 2; ++run) {
            StartBattle(map, 7);
            std::vector<int> before = Owners();
            for (int f = 0; f < 3000 && battle->active; ++f) {
                for (int t = 0; t < 2 && f % 200 == 0; ++t) {
                    Team(t)->cash = 1000;
                    Team(t)->BuyInfantry();
                    Team(t)->BuyEngineers();
                    if (f % 1000 == 0) Team(t)->BuyTank();
                }
                Step(20);
                if (run == 0)
                    for (int t = 0; t < 2; ++t)
                        for (const cUnit* u : Team(t)->units) soldiers += u->GetType() == UnitInfantry ? 1 : 0;
            }
            digest[run] = Digest();
            if (run == 0 && Owners() != before) ++changed;
            battle->End();
        }
        EXPECT_EQ(digest[0], digest[1]) << map;
    }
    EXPECT_GT(soldiers, 0);
    EXPECT_GT(changed, 0);
}
