// Every rule of the sprite, font and logo sources, each broken by a small fixture: the
// generator must refuse it and name the file and line to fix.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "common.h"
#include "image_test_support.h"
#include "sprite.h"

using namespace assetgen;

namespace {

// The smallest sprite source that passes: one 2 by 1 frame of key pixels, written as ok.
const char* const kOkSprite = "output ok\nsize 2 1\nframe 0\n..\n";
// A logo layout that passes with nothing but its size.
const char* const kOkLogo = "size 2 1\n";

std::string ValidFont(const std::string& replaceGlyph = "", const std::string& replacement = "") {
    std::string text;
    for (int c = 32; c < 96; ++c) {
        std::string name = c == 32 ? "space" : std::string(1, static_cast<char>(c));
        std::string block = "glyph " + name + "\n" + (c == 32 ? "....." : "X....") + "\n.....\n.....\n.....\n.....\n";
        text += name == replaceGlyph ? replacement : block;
    }
    return text;
}

// One broken source. file is relative to the scratch assets folder and also decides which file
// receives text. The diagnostic must name that file and that line and contain says.
struct cRuleCase {
    const char* rule;
    const char* file;  // under the fixture's assets folder
    std::string text;
    int line;          // 0: the whole file
    const char* says;  // part of the message
};

void PrintTo(const cRuleCase& c, std::ostream* os) { *os << c.rule; }

class ImageRules : public ::testing::TestWithParam<cRuleCase> {};

TEST_P(ImageRules, FailureNamesTheFileAndLine) {
    const cRuleCase& c = GetParam();
    // Each case gets its own tree: a passing sprite, the font and the logo layout, with only the
    // file the case names replaced by its text. bad.txt is written only when the case names it.
    cScratchDir scratch("rules");
    const std::string root = scratch.path;
    ASSERT_FALSE(root.empty());
    ASSERT_TRUE(MakeDirs(root + "/assets/images") && MakeDirs(root + "/assets/font"));
    std::string bad = c.file;
    // A good family sorts before the bad one, so that the bad one is met with a neighbour.
    ASSERT_TRUE(WriteTextFile(root + "/assets/images/a_ok.txt", kOkSprite));
    if (bad == "images/bad.txt") {
        ASSERT_TRUE(WriteTextFile(root + "/assets/images/bad.txt", c.text));
    }
    ASSERT_TRUE(WriteTextFile(root + "/assets/font/font.txt", bad == "font/font.txt" ? c.text : ValidFont()));
    ASSERT_TRUE(WriteTextFile(root + "/assets/images/logo.layout", bad == "images/logo.layout" ? c.text : kOkLogo));

    Diagnostic diag;
    EXPECT_FALSE(GenerateImages(root + "/assets", root + "/out", diag));
    // The diagnostic names the full path under the scratch root.
    EXPECT_EQ(diag.file, root + "/assets/" + c.file);
    EXPECT_EQ(diag.line, c.line);
    EXPECT_NE(diag.message.find(c.says), std::string::npos) << diag.message;
}

const cRuleCase kCases[] = {
    {"unknown directive", "images/bad.txt", "output x\nsize 2 1\nscale 2\nframe 0\n..\n", 3, "unknown directive"},
    {"unknown palette character", "images/bad.txt", "output x\nsize 2 2\nframe 0\n..\n.z\n", 5, "'z'"},
    {"row too narrow", "images/bad.txt", "output x\nsize 3 1\nframe 0\n..\n", 4, "2 wide, expected 3"},
    {"row too wide", "images/bad.txt", "output x\nsize 1 1\nframe 0\n..\n", 4, "2 wide, expected 1"},
    {"too few rows before the next frame", "images/bad.txt",
     "output x_{n}\nsize 2 2\nframe 0\n..\nframe 1\n..\n..\n", 5, "1 rows, expected 2"},
    {"too few rows at the end", "images/bad.txt", "output x\nsize 2 3\n\nframe 0\n..\n", 4, "1 rows, expected 3"},
    {"too many rows", "images/bad.txt", "output x\nsize 2 1\nframe 0\n..\n..\n", 5, "more than 1 rows"},
    {"blank line inside a grid", "images/bad.txt", "output x\nsize 2 2\nframe 0\n..\n\n", 5, "0 wide"},
    {"frames not from 0", "images/bad.txt", "output x\nsize 2 1\nframe 1\n..\n", 3, "expected frame 0"},
    {"frame number skipped", "images/bad.txt", "output x_{n}\nsize 2 1\nframe 0\n..\nframe 2\n..\n", 5,
     "expected frame 1"},
    {"mirror of an undefined frame", "images/bad.txt", "output x_{n}\nsize 2 1\nframe 0\n..\nframe 1 mirror 1\n",
     5, "undefined frame 1"},
    {"{n} missing with two frames", "images/bad.txt",
     "# two frames, one name\noutput x\nsize 2 1\nframe 0\n..\nframe 1 mirror 0\n", 2, "no {n}"},
    {"colour that turns into the key", "images/bad.txt", "output x\nsize 2 1\ncolor m 250 2 252\nframe 0\nm.\n", 3,
     "transparent"},
    {"team1 mirror without teams", "images/bad.txt", "output x\nteam1 mirror\nsize 2 1\nframe 0\n..\n", 2,
     "without a 'teams'"},
    {"{t} without teams", "images/bad.txt", "output x_{t}\nsize 2 1\nframe 0\n..\n", 1, "{t} without"},
    {"teams without {t}", "images/bad.txt", "output x\nteams g b\nsize 2 1\nframe 0\n..\n", 2, "{t}"},
    {"size 0", "images/bad.txt", "output x\nsize 0 1\nframe 0\n\n", 2, "size"},
    {"size missing", "images/bad.txt", "output x\nframe 0\n..\n", 2, "'size' must come before"},
    {"no output", "images/bad.txt", "size 2 1\nframe 0\n..\n", 0, "no 'output'"},
    {"upper-case file name", "images/bad.txt", "output Tank\nsize 2 1\nframe 0\n..\n", 1, "lower case"},
    {"brace around a field", "images/bad.txt", "output x_{{n}n}\nsize 2 1\nframe 0\n..\n", 1, "character '{'"},
    {"palette after the first frame", "images/bad.txt", "output x\nsize 2 1\nframe 0\n..\ncolor a 1 2 3\n", 5,
     "before the first frame"},
    {"unknown team role", "images/bad.txt", "output x\nsize 2 1\ncolor a team bright\nframe 0\n..\n", 3, "role"},
    {"palette character defined twice", "images/bad.txt",
     "output x\nsize 2 1\ncolor a 1 2 3\ncolor a 4 5 6\nframe 0\n..\n", 4, "twice"},
    {"two families write one file", "images/bad.txt", "output ok\nsize 1 1\nframe 0\n.\n", 0, "also written"},
    {"font glyph missing", "font/font.txt", ValidFont("Q", ""), 0, "'Q' is missing"},
    {"font glyph empty", "font/font.txt", ValidFont("A", "glyph A\n.....\n.....\n.....\n.....\n.....\n"), 199,
     "'A' is empty"},
    {"font space drawn", "font/font.txt", ValidFont("space", "glyph space\n..X..\n.....\n.....\n.....\n.....\n"), 1,
     "space must stay empty"},
    {"font row of the wrong width", "font/font.txt", "glyph space\n....\n", 2, "4 wide, expected 5"},
    {"font glyph twice", "font/font.txt", "glyph space\n.....\n.....\n.....\n.....\n.....\nglyph space\n", 7, "twice"},
    {"logo letter not defined", "images/logo.layout", "size 64 8\nword 0 0 1 gold AB\n", 2, "no letter 'A'"},
    {"logo odd width", "images/logo.layout", "size 255 80\n", 1, "W even"},
    {"logo sprite of an unknown family", "images/logo.layout", "size 64 8\nsprite 0 0 1 tank 0 0\n", 2,
     "tank.txt"},
    // blank lines that are not quite blank: CR CR LF line ends leave a carriage return behind
    {"carriage return on a blank line", "images/bad.txt",
     "output x\r\r\nsize 2 1\r\r\n\r\r\nframe 0\r\r\n..\r\r\n", 3, "carriage return"},
    {"vertical tab on a blank line", "images/bad.txt", "output x\nsize 2 1\n \v\nframe 0\n..\n", 3, "vertical tab"},
    {"form feed on a grid row", "images/bad.txt", "output x\nsize 2 2\nframe 0\n..\n\f\n", 5, "form feed"},
    {"carriage return on a blank logo line", "images/logo.layout", "size 64 8\r\r\n\r\r\n", 2,
     "carriage return"},
    {"form feed on a blank font line", "font/font.txt", "glyph space\n.....\n.....\n.....\n.....\n.....\n\f\n", 7,
     "form feed"},
};

// Test names come from the rule text with every character other than a letter or digit turned into
// '_', so 'size 0' becomes size_0. The rules must stay distinct after this change.
INSTANTIATE_TEST_SUITE_P(Each, ImageRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<cRuleCase>& info) {
                             std::string name;
                             for (const char* p = info.param.rule; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Team roles take each side's colours, and team 1 faces the other way.
TEST(SpriteRender, TeamRolesAndMirrors) {
    // Two teams times two frames give four images, ordered by team and then frame: t_g_0, t_g_1,
    // t_b_0, t_b_1. Frame 1 mirrors frame 0, and team1 mirror flips every frame of team 1. In
    // t_b_1 the two flips cancel, so the team colour is back at x 0.
    const char* src =
        "output t_{t}_{n}\nteams g b\nteam1 mirror\nsize 3 1\n"
        "color L team light\ncolor w 9 9 9\ncolor # 1 1 1\n"
        "frame 0\nLw#\nframe 1 mirror 0\n";
    cSpriteFamily fam;
    Diagnostic diag;
    ASSERT_TRUE(ParseSprite("t.txt", src, fam, diag)) << diag.message;
    std::vector<cNamedImage> out = RenderSprite(fam);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].name, "t_g_0");
    EXPECT_EQ(out[3].name, "t_b_1");
    const cRgb green = TeamColour(0, TeamRole::Light), blue = TeamColour(1, TeamRole::Light);
    const cRgb w{9, 9, 9}, hash{1, 1, 1};
    EXPECT_EQ(out[0].image.At(0, 0), green);
    EXPECT_EQ(out[0].image.At(1, 0), w);
    EXPECT_EQ(out[0].image.At(2, 0), hash);  // '#' is a colour here, not a comment
    EXPECT_EQ(out[1].image.At(2, 0), green);  // mirror of frame 0
    EXPECT_EQ(out[2].image.At(2, 0), blue);   // team 1: its frame 0 is mirrored
    EXPECT_EQ(out[3].image.At(0, 0), blue);   // and its mirror frame is back to front again
    EXPECT_NE(green, blue);
}

TEST(SpriteRender, NeutralFamilyFillsRolesWithGreyAndKeepsTransparentAsKey) {
    cSpriteFamily fam;
    Diagnostic diag;
    // With no teams, a team role takes team 2's colour, and both '.' and a colour declared
    // transparent come out as the key.
    ASSERT_TRUE(ParseSprite("n.txt", "output n\nsize 3 1\ncolor M team main\ncolor t transparent\nframe 0\nM.t\n",
                            fam, diag))
        << diag.message;
    std::vector<cNamedImage> out = RenderSprite(fam);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].name, "n");
    EXPECT_EQ(out[0].image.At(0, 0), TeamColour(2, TeamRole::Main));
    EXPECT_EQ(out[0].image.At(1, 0), kKeyColour);
    EXPECT_EQ(out[0].image.At(2, 0), kKeyColour);
}

// The units the game stands on the ground keep one height per image group. One source has one
// canvas, so a frame of another height is refused as a grid of the wrong size; the soldiers'
// group joins two sources, and the generator refuses two heights there, at the second's size.
TEST(GroundUnitHeights, AnImageGroupTheGameStandsOnTheGroundHasOneHeight) {
    auto source = [](const char* stem, int h, int frames) {
        std::string text =
            std::string("# a unit\noutput ") + stem + "_{t}_{n}\nteams g b\nsize 2 " + std::to_string(h) + "\nframe 0\n";
        for (int i = 0; i < h; ++i) text += "..\n";
        for (int f = 1; f < frames; ++f) text += "frame " + std::to_string(f) + " mirror 0\n";
        return text;
    };
    const struct {
        const char* rule;
        std::string inf, eng, tank;
        const char* bad;  // the file refused, or null
        int line;
        const char* says;
    } cases[] = {
        {"taller engineers", source("inf", 2, 8), source("eng", 3, 4), source("tank", 2, 1), "eng.txt", 4,
         "frames 3 high, but inf.txt's are 2"},
        {"shorter engineers", source("inf", 2, 8), source("eng", 1, 4), source("tank", 2, 1), "eng.txt", 4,
         "frames 1 high, but inf.txt's are 2"},
        {"a taller tank frame", source("inf", 2, 8), source("eng", 2, 4),
         "output tank_{t}_{n}\nteams p c\nsize 2 1\nframe 0\n..\nframe 1\n..\n..\n", "tank.txt", 8,
         "more than 1 rows"},
        {"one height each", source("inf", 2, 8), source("eng", 2, 4), source("tank", 1, 1), nullptr, 0, ""},
    };
    // Each case writes its three unit sources plus a valid font and logo into its own scratch
    // folder, so one case's output cannot reach the next.
    for (const auto& c : cases) {
        cScratchDir scratch("ground");
        const std::string root = scratch.path;
        ASSERT_TRUE(MakeDirs(root + "/assets/images") && MakeDirs(root + "/assets/font"));
        ASSERT_TRUE(WriteTextFile(root + "/assets/images/inf.txt", c.inf));
        ASSERT_TRUE(WriteTextFile(root + "/assets/images/eng.txt", c.eng));
        ASSERT_TRUE(WriteTextFile(root + "/assets/images/tank.txt", c.tank));
        ASSERT_TRUE(WriteTextFile(root + "/assets/font/font.txt", ValidFont()));
        ASSERT_TRUE(WriteTextFile(root + "/assets/images/logo.layout", kOkLogo));
        Diagnostic diag;
        bool ok = GenerateImages(root + "/assets", root + "/out", diag);
        EXPECT_EQ(ok, c.bad == nullptr) << c.rule << ": " << diag.message;
        if (c.bad) {
            EXPECT_EQ(diag.file, root + "/assets/images/" + c.bad) << c.rule;
            EXPECT_EQ(diag.line, c.line) << c.rule;
            EXPECT_NE(diag.message.find(c.says), std::string::npos) << c.rule << ": " << diag.message;
            continue;
        }
        // In the passing case, all twelve frames of each team come out 2 high. f below 8 names
        // inf_<t>_f and the rest name eng_<t>_(f-8), so f = 9 is eng_g_1.
        for (const char* t : {"g", "b"}) {
            for (int f = 0; f < 12; ++f) {
                std::string name = (f < 8 ? "inf_" : "eng_") + std::string(t) + "_" + std::to_string(f < 8 ? f : f - 8);
                EXPECT_EQ(imagetest::ReadBmp(root + "/out/images/" + name + ".bmp").Height(), 2) << name;
            }
        }
    }
}

}  // namespace
