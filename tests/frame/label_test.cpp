#include <gtest/gtest.h>

#include "frame/display.h"
#include "frame/label.h"
#include "support/sdl_fixture.h"

class LabelTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        WriteSolidFont("images/font_0.bmp");
        WriteSolidFont("images/font_1.bmp", 255, 255, 0);  // the highlight: another colour
        cImageGroup& font = cImageBank::Instance()->groups[ImageFont];
        ASSERT_EQ(font.LoadImage("images/font_0.bmp", screen, true, 255, 0, 255), 0);
        ASSERT_EQ(font.LoadImage("images/font_1.bmp", screen, true, 255, 0, 255), 0);
    }
    bool Lit(int x, int y) const { return PixelAt(x, y) != 0; }
};

TEST_F(LabelTest, TextIsUpperCasedAndMeasured) {
    cLabel label(0.0f, 0.0f, LayerOverlay);
    EXPECT_EQ(label.GetWidth(), 0);
    EXPECT_EQ(label.GetHeight(), 6);
    label.SetText("Map 01 <x>");
    EXPECT_EQ(label.text, "MAP 01 <X>");
    EXPECT_EQ(label.GetWidth(), 60);
    EXPECT_EQ(label.GetHeight(), 6);
    label.SetText(std::string("a b"));
    EXPECT_EQ(label.GetWidth(), 18);
}

TEST_F(LabelTest, SpacesKeepTheirPlaceAndUnknownBytesDrawTheBlankCell) {
    cLabel label(10.9f, 30.0f, LayerOverlay);
    label.SetText("A B");
    cDisplay::Instance()->Render(500.0f, 0.0f);  // labels ignore the camera
    EXPECT_FALSE(Lit(9, 30));
    EXPECT_TRUE(Lit(10, 30));   // 10.9 truncates to 10
    EXPECT_TRUE(Lit(14, 34));
    EXPECT_FALSE(Lit(15, 30));  // the gap
    EXPECT_FALSE(Lit(16, 30));  // the space
    EXPECT_TRUE(Lit(22, 30));   // B at x + 12
    EXPECT_FALSE(Lit(10, 35));  // the sixth row is blank

    label.SetText("\t{\xC8" "A");  // three bytes the font lacks, then A after 18 pixels
    cDisplay::Instance()->Render(0.0f, 0.0f);
    for (int x = 10; x < 28; ++x) EXPECT_FALSE(Lit(x, 32)) << x;
    EXPECT_TRUE(Lit(28, 32));
    SaveScreen("label");
}

TEST_F(LabelTest, CentreXUsesWholePixelsThenHalves) {
    cLabel label(0.0f, 7.0f, LayerOverlay);
    CentreX(label);
    EXPECT_EQ(label.position.x, 160.0f);
    label.SetText("DIFFICULTY <EASY>");
    CentreX(label);
    EXPECT_EQ(label.position.x, 109.0f);
    label.letterGap = 0;  // 13 characters of 5: width 65
    label.SetText("ABCDEFGHIJKLM");
    CentreX(label);
    EXPECT_EQ(label.position.x, 127.5f);
    EXPECT_EQ(label.position.y, 7.0f);
}

TEST_F(LabelTest, HighlightFrameAndUpdate) {
    cLabel label(0.0f, 0.0f, LayerOverlay);
    label.velocity = cVector2(1.0f, 1.0f);
    EXPECT_EQ(label.Update(100), 0);
    EXPECT_EQ(label.position.x, 0.0f);
    label.SetText("Z");
    cDisplay::Instance()->Render(0.0f, 0.0f);
    EXPECT_EQ(PixelAt(0, 0), MapRgb(255, 255, 255));
    label.frame = 1;
    cDisplay::Instance()->Render(0.0f, 0.0f);
    EXPECT_EQ(PixelAt(0, 0), MapRgb(255, 255, 0));
}

// A caption far wider than the screen, centred as the battle's message line centres it, shows
// its middle glyphs in their places, cut at both edges, and nothing of the glyphs beyond: a
// blit's place is 16 bits, and a glyph 65536 pixels off either edge would land on the screen.
// A label 65536 rows below the screen draws nothing for the same reason.
TEST_F(LabelTest, OnlyTheGlyphsOnTheScreenAreDrawnHoweverLongTheText) {
    cLabel label(0.0f, 40.0f, LayerOverlay);
    label.SetText(std::string(30000, 'A'));
    CentreX(label);
    ASSERT_EQ(label.position.x, -89840.0f);  // a glyph at x -2, then every 6 pixels from x 4
    cLabel below(0.0f, 65536.0f + 100.0f, LayerOverlay);
    below.SetText("A");
    cDisplay::Instance()->Render(0.0f, 0.0f);
    for (int x = 0; x < 320; ++x) {
        EXPECT_EQ(Lit(x, 40), (x + 2) % 6 != 5) << x;
        EXPECT_FALSE(Lit(x, 100)) << x;
    }
}
