// The pause menu: its layout, the held-button rules of up, down and select, and the highlight.
#include <vector>

#include "battle/world/pause_menu.h"
#include "frame/flow_code.h"
#include "frame/input.h"
#include "support/sdl_fixture.h"
#include "support/test_helpers.h"

namespace {

class cPauseMenuTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        cInput::Instance()->buttons = 0;
        menu = new cPauseMenu();
        menu->Init();
        menu->SetVisible(true);
    }
    void TearDown() override {
        delete menu;
        cInput::Instance()->buttons = 0;
        cSdlTest::TearDown();
    }
    // The selection after each of `count` updates of dt.
    std::vector<int> Selections(int count, int dt) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            menu->Update(dt);
            out.push_back(menu->selection);
        }
        return out;
    }
    cPauseMenu* menu = nullptr;
};

}  // namespace

TEST_F(cPauseMenuTest, InitLaysOutBothItemsCentredAndHiddenAndKeepsTheSelection) {
    menu->selection = 1;
    menu->Init();
    const char* texts[] = {"RESUME", "QUIT TO MENU"};
    const float ys[] = {100.0f, 120.0f};
    for (int i = 0; i < 2; ++i) {
        const cLabel& item = menu->items[i];
        EXPECT_EQ(item.text, texts[i]);
        EXPECT_EQ(item.layer, LayerMenu);
        EXPECT_EQ(item.position.y, ys[i]);
        EXPECT_EQ(item.position.x, (320 - item.GetWidth()) * 0.5f);
        EXPECT_FALSE(item.visible);
    }
    EXPECT_EQ(menu->selection, 1);
    menu->SetVisible(true);
    EXPECT_TRUE(menu->items[0].visible && menu->items[1].visible);
    menu->Hide();
    EXPECT_FALSE(menu->items[0].visible || menu->items[1].visible);
}

TEST_F(cPauseMenuTest, HoldingDownThroughNineUpdatesOf50msMovesOnTheFirstFifthAndNinth) {
    Hold(PadDown);
    EXPECT_EQ(Selections(9, 50), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 1}));
}

TEST_F(cPauseMenuTest, UpAndDownHeldTogetherCancelOut) {
    Hold(PadDown);
    Hold(PadUp);
    EXPECT_EQ(Selections(9, 50), (std::vector<int>(9, 0)));
    EXPECT_EQ(menu->repeatTimer.MsLeft(), 200);  // both moved on the ninth
}

TEST_F(cPauseMenuTest, SelectActsOnEveryUpdateWhileHeld) {
    Hold(PadSelect);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->Update(20), FlowPlay) << i;
    menu->selection = 1;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->Update(20), FlowQuit) << i;
    Let(PadSelect);
    EXPECT_EQ(menu->Update(20), FlowNone);
}

TEST_F(cPauseMenuTest, SelectCodes) {
    EXPECT_EQ(menu->Select(0), FlowPlay);
    EXPECT_EQ(menu->Select(1), FlowQuit);
    EXPECT_EQ(menu->Select(2), FlowNone);
    EXPECT_EQ(menu->Select(-1), FlowNone);
}

TEST_F(cPauseMenuTest, TheHighlightFollowsTheSelectionOnTheNextUpdate) {
    menu->Update(20);
    EXPECT_EQ(menu->items[0].frame, 1);
    EXPECT_EQ(menu->items[1].frame, 0);
    Hold(PadDown);
    menu->Update(20);
    EXPECT_EQ(menu->selection, 1);
    EXPECT_EQ(menu->items[0].frame, 1);  // refreshed at the start of an update
    Let(PadDown);
    menu->Update(20);
    EXPECT_EQ(menu->items[0].frame, 0);
    EXPECT_EQ(menu->items[1].frame, 1);
}

// The timer runs down on every update with nothing held: after about 25 days a timer without a
// floor wraps round to a long wait, and up and down stop answering.
TEST_F(cPauseMenuTest, UpAndDownStillAnswerAfterWeeksPaused) {
    const int kThousandSeconds = 1000000;
    for (int i = 0; i < 2200; ++i) menu->Update(kThousandSeconds);  // 2^31 ms and more
    Hold(PadDown);
    menu->Update(16);
    EXPECT_EQ(menu->selection, 1);
}
