// What the diagnostic build draws of the computer's decisions while a demonstration runs on the
// first generated map: the four decision lines, each on its own rows, and the steering marks,
// which move from waypoint to waypoint and show where they stand.
#ifdef ROTORFRONT_DIAG
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/forces/cpu/cpu_chopper.h"
#include "battle/forces/cpu/cpu_priority.h"
#include "battle/forces/cpu/cpu_team.h"
#include "frame/display.h"
#include "frame/settings.h"

namespace {

class cDiagDemoTest : public cBattleTest {
protected:
    void StartDemo() {
        cSettings::Instance()->demoMode = 1;
        cSettings::Instance()->difficulty = 0;
        StartBattle(0, 1);
    }
    cCPUChopper* CPU(int side) { return static_cast<cCPUChopper*>(Chopper(side)); }
    cCPUTeam* CPUTeam(int side) { return static_cast<cCPUTeam*>(Team(side)); }
    // The frame as the main loop would draw it now, pixel rows one after the other.
    std::vector<uint8_t> Picture() {
        cDisplay::Instance()->Render(battle->GetCameraX(screen), battle->GetCameraY(screen));
        const uint8_t* pixels = static_cast<const uint8_t*>(screen->pixels);
        return std::vector<uint8_t>(pixels, pixels + screen->pitch * screen->h);
    }
    std::vector<int> ChangedRows(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        std::vector<int> rows;
        for (int y = 0; y < screen->h; ++y) {
            if (std::memcmp(&a[y * screen->pitch], &b[y * screen->pitch], screen->pitch) != 0) rows.push_back(y);
        }
        return rows;
    }
};

bool StartsWith(const std::string& text, const char* head) { return text.compare(0, std::strlen(head), head) == 0; }

}  // namespace

// Hiding one line at a time changes exactly the five rows of its letters: green's helicopter at
// y 30 and its side at 36, blue's at 42 and 48.
TEST_F(cDiagDemoTest, EachDecisionLineIsDrawnOnItsOwnRows) {
    StartDemo();
    Run(8 * 50);
    cLabel* lines[4] = {&CPU(0)->readout, &CPUTeam(0)->readout, &CPU(1)->readout, &CPUTeam(1)->readout};
    const char* heads[4] = {"CPU: ", "TEAM: ", "CPU: ", "TEAM: "};
    std::vector<uint8_t> shown = Picture();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(StartsWith(lines[i]->text, heads[i])) << lines[i]->text;
        lines[i]->visible = false;
        std::vector<int> rows = ChangedRows(shown, Picture());
        lines[i]->visible = true;
        int top = 30 + 6 * i;
        EXPECT_EQ(rows, std::vector<int>({top, top + 1, top + 2, top + 3, top + 4})) << heads[i] << i;
    }
}

// Over half a minute of 1500 frames each mark is moved to a new waypoint hundreds of times;
// whenever it stands in view, hiding it changes the picture, and only in the rows of its own box.
TEST_F(cDiagDemoTest, EachSteeringMarkMovesFromWaypointToWaypointAndIsDrawnWhereItStands) {
    StartDemo();
    int moves[2] = {0, 0}, drawn[2] = {0, 0};
    cVector2 last[2] = {cVector2(0.0f, 0.0f), cVector2(0.0f, 0.0f)};
    for (int frame = 1; frame <= 30 * 50; ++frame) {
        Step(20);
        for (int side = 0; side < 2; ++side) {
            cRenderable& mark = CPU(side)->steeringMark;
            if (mark.position.x != last[side].x || mark.position.y != last[side].y) ++moves[side];
            last[side] = mark.position;
            EXPECT_TRUE(mark.frame == MarkStraight || mark.frame == MarkFarEdge || mark.frame == MarkNearEdge)
                << mark.frame;
            if (frame % 25 != 0 || moves[side] == 0) continue;  // still at the origin, under the minimap
            float camX = battle->GetCameraX(screen);
            int x = static_cast<int>(mark.position.x - camX), y = static_cast<int>(mark.position.y);
            int w = mark.GetWidth(), h = mark.GetHeight();
            if (x < 0 || y < 0 || x + w > screen->w || y + h > screen->h) continue;
            std::vector<uint8_t> shown = Picture();
            mark.visible = false;
            std::vector<int> rows = ChangedRows(shown, Picture());
            mark.visible = true;
            ASSERT_FALSE(rows.empty()) << "side " << side << " frame " << frame;
            EXPECT_GE(rows.front(), y) << side;
            EXPECT_LT(rows.back(), y + h) << side;
            ++drawn[side];
        }
    }
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(moves[side], 300) << side;
        EXPECT_GT(drawn[side], 0) << side;
    }
}
#endif
