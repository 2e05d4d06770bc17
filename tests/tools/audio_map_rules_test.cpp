// Every rule of the sound recipes, song scores and map sources rejects a small bad source
// and names the file and the line at fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "common.h"
#include "scratch_dir.h"
#include "map_source.h"
#include "score.h"
#include "synth_recipe.h"

using namespace assetgen;

namespace {

// Chooses which of the three parsers a case is given to.
enum class Source { Recipe, Score, Map };

// One rejected source. label names both the test and the file name passed to the parser. line is
// the line the diagnostic must name: 0 where the fault lies in the file as a whole, as with no
// 'level' or too few records. message must appear somewhere in the diagnostic text.
struct cBadCase {
    const char* label;
    Source source;
    const char* text;
    int line;
    const char* message;  // a fragment of the diagnostic
};

const char* kMapHead = "name TEST\nwidth 2000\ncash 200\n";

// A score that passes: tempo 60 with one step per beat makes a pattern of 8 steps 8 s long.
std::string GoodScore(const std::string& extra = "") {
    return "title T\nband B\ntempo 60\nsteps 1\n"
           "instrument bass\n  layer saw\n"
           "instrument kick\n  layer sine\n  freq 100 -> 40\n"
           "pattern a\nbass C2 - . E2 - - . G2\nkick x . x . x . x .\n" +
           extra + "order a*10\n";
}

const cBadCase kCases[] = {
    // sound recipes
    {"recipe_unknown_word", Source::Recipe, "length 0.1\nlevel 0.5\nlayer sine\nfreq 440\nwobble 3\n", 5, "unknown word"},
    {"recipe_key_before_layer", Source::Recipe, "length 0.1\nlevel 0.5\nfreq 440\n", 3, "before any 'layer'"},
    {"recipe_bad_wave", Source::Recipe, "length 0.1\nlevel 0.5\nlayer pulse\n", 3, "'layer' takes"},
    {"recipe_bad_number", Source::Recipe, "length 0.1\nlevel 0.5\nlayer noise\ngain loud\n", 4, "not a number"},
    {"recipe_level_above_one", Source::Recipe, "length 0.1\nlevel 1.5\nlayer noise\n", 2, "level"},
    {"recipe_length_zero", Source::Recipe, "length 0\nlevel 0.5\nlayer noise\n", 1, "length"},
    {"recipe_glide_without_target", Source::Recipe, "length 0.1\nlevel 0.5\nlayer sine\nfreq 440 ->\n", 4, "glide to"},
    {"recipe_freq_out_of_range", Source::Recipe, "length 0.1\nlevel 0.5\nlayer sine\nfreq 20000\n", 4, "10..11000"},
    {"recipe_three_filters", Source::Recipe,
     "length 0.1\nlevel 0.5\nlayer noise\nlowpass 900\nhighpass 90\nlowpass 800\n", 6, "two filters"},
    {"recipe_bad_env", Source::Recipe, "length 0.1\nlevel 0.5\nlayer noise\nenv adsr 0.1 0.1\n", 4, "'adsr' takes 4"},
    {"recipe_tone_without_freq", Source::Recipe, "length 0.1\nlevel 0.5\nlayer noise\nlayer square\n", 4, "'freq'"},
    {"recipe_no_level", Source::Recipe, "length 0.1\nlayer noise\n", 0, "no 'level'"},
    {"recipe_glide_too_long", Source::Recipe, "length 0.1\nlevel 0.5\nlayer sine\nfreq 100 -> 200 in 1e6\n", 4,
     "at most 10 s"},
    // song scores
    {"score_unknown_layer_word", Source::Score, "title T\nband B\ntempo 60\ninstrument bass\n  layer saw\n  flange 3\n",
     6, "unknown word 'flange'"},
    {"score_bad_note", Source::Score, "pattern b\nbass C2 H2 . . . . . .\n", 14, "not a note"},
    {"score_hold_after_rest", Source::Score, "pattern b\nbass . - . . . . . .\n", 14, "holds nothing"},
    {"score_note_on_drum", Source::Score, "pattern b\nkick C2 . . . . . . .\n", 14, "is a drum"},
    {"score_hit_on_notes", Source::Score, "pattern b\nbass x . . . . . . .\n", 14, "drum hit"},
    {"score_uneven_tracks", Source::Score, "pattern b\nbass C2 . . .\nkick x . . . . . . .\n", 15, "steps"},
    {"score_no_such_track", Source::Score, "pattern b\nflute C4\n", 14, "no instrument"},
    {"score_no_such_pattern", Source::Score, "order a z\n", 13, "no pattern named 'z'"},
    {"score_layer_does_not_fit", Source::Score, "pattern b\nkick x . .\norder a+b\n", 15, "whole number"},
    {"score_too_short", Source::Score,
     "title T\nband B\ntempo 60\nsteps 1\ninstrument k\nlayer noise\npattern a\nk x . . .\norder a\n", 9, "60..120"},
    {"score_caption_too_long", Source::Score, "title THE LONGEST SONG TITLE EVER WRITTEN FOR A GAME\nband THE BAND\n", 2,
     "longer than 53"},
    {"score_caption_outside_font", Source::Score, "title night {watch}\nband B\n", 1, "not in the font"},
    {"score_repeat_of_nothing", Source::Score, "pattern b\nbass *8\n", 14, "nothing before the '*'"},
    {"score_seed_out_of_range", Source::Score, "seed 0\n", 13, "'seed' must lie in 1..4e+09"},
    {"score_swing_out_of_range", Source::Score, "swing 0.7\n", 13, "'swing' must lie in 0..0.5"},
    // map sources
    {"map_unknown_keyword", Source::Map, "TURRET 500 100 0\n", 4, "unknown word"},
    {"map_lower_case_keyword", Source::Map, "bunker 500 100 0 1\n", 4, "unknown word"},
    {"map_missing_number", Source::Map, "BUNKER 500 100 0\n", 4, "4 whole numbers"},
    {"map_not_a_number", Source::Map, "MAPGUN 500 lots 0\n", 4, "not a whole number"},
    {"map_neutral_gun", Source::Map, "BUNKER 500 300 0 1\nMAPGUN 700 200 2\n", 5, "team 0 or 1"},
    {"map_bad_team", Source::Map, "BUNKER 500 300 3 1\n", 4, "team must be"},
    {"map_zero_hit_points", Source::Map, "BUNKER 500 0 0 1\n", 4, "above 0"},
    {"map_hit_points_the_game_refuses", Source::Map, "BUNKER 500 1000001 0 1\n", 4, "at most 1000000"},
    {"map_too_near_left_end", Source::Map, "BUNKER 299 300 0 1\nBUNKER 700 300 2 0\n", 4, "at least 300"},
    {"map_right_half_listed", Source::Map, "BUNKER 500 300 0 1\nBUNKER 1100 300 2 0\n", 5, "left half"},
    {"map_owned_centre", Source::Map, "BUNKER 500 300 0 1\nBUNKER 1000 300 0 0\n", 5, "neutral"},
    {"map_second_centre", Source::Map, "BUNKER 500 300 0 1\nBUNKER 1000 300 2 0\nSUPERBUNKER 1000 2 0\n", 6,
     "second centre"},
    {"map_too_close", Source::Map, "BUNKER 500 300 0 1\nMAPGUN 530 200 0\n", 5, "closer than 40"},
    {"map_too_close_to_mirror", Source::Map, "BUNKER 500 300 0 1\nBUNKER 985 300 2 0\n", 5, "closer than 40"},
    {"map_too_few", Source::Map, "BUNKER 500 300 0 1\n", 0, "fewer than 3"},
    {"map_too_many", Source::Map,
     "BUNKER 300 1 0 0\nBUNKER 400 1 0 0\nBUNKER 500 1 0 0\nBUNKER 600 1 0 0\nBUNKER 700 1 0 0\n"
     "BUNKER 800 1 0 0\nBUNKER 900 1 0 0\nBUNKER 960 1 0 0\n",
     11, "more than 15"},
    {"map_super_bunker_overfull", Source::Map, "SUPERBUNKER 500 0 6\nBUNKER 1000 300 2 0\n", 4, "0..5"},
    {"map_width_too_small", Source::Map, "name TEST\nwidth 900\n", 2, "1000..4800"},
    {"map_x_whose_double_overflows", Source::Map, "BUNKER 1500000000 300 0 1\n", 4, "left half"},
    {"map_largest_x", Source::Map, "MAPGUN 2147483647 200 0\n", 4, "left half"},
    {"map_name_too_long", Source::Map, "name A NAME THAT GOES ON AND ON WELL PAST THE EDGE OF THE SCREEN\n", 1,
     "longer than 53"},
};

// Lets gtest print a case by its label in failure output instead of as raw bytes.
void PrintTo(const cBadCase& c, std::ostream* os) { *os << c.label; }

// Map fixtures get the header unless they bring their own; score fixtures are added to a
// good score unless they are whole scores (starting with a title).
std::string FullText(const cBadCase& c) {
    const std::string text = c.text;
    // A map case starting with 'name ' is whole, like map_width_too_small and map_name_too_long. A
    // score case starting with 'title ' likewise stands alone, so its lines count from 1.
    if (c.source == Source::Map) return text.compare(0, 5, "name ") == 0 ? text : kMapHead + text;
    if (c.source == Source::Score) return text.compare(0, 6, "title ") == 0 ? text : GoodScore(text);
    return text;
}

class BadSourceTest : public ::testing::TestWithParam<cBadCase> {};

TEST_P(BadSourceTest, NamesFileAndLine) {
    const cBadCase& c = GetParam();
    // The file name is only handed to the parser for its diagnostic, since the text is passed
    // directly. diag.file must repeat it exactly.
    const std::string file = std::string("fixtures/") + c.label + ".txt";
    const std::string text = FullText(c);
    Diagnostic diag;
    bool ok = true;
    if (c.source == Source::Recipe) {
        cSoundRecipe r;
        ok = ParseSoundRecipe(file, text, r, diag);
    } else if (c.source == Source::Score) {
        cScore s;
        ok = ParseScore(file, text, s, diag);
    } else {
        cMapSource m;
        ok = ParseMapSource(file, text, m, diag);
    }
    // If the parser accepts a source, the whole text it was given is printed.
    ASSERT_FALSE(ok) << "accepted:\n" << text;
    EXPECT_EQ(diag.file, file);
    EXPECT_EQ(diag.line, c.line) << diag.message;
    EXPECT_NE(diag.message.find(c.message), std::string::npos) << diag.message;
}

// Each label becomes a test name, so labels must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, BadSourceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<cBadCase>& i) { return std::string(i.param.label); });

TEST(GoodSources, FixturesThatKeepTheRulesPass) {
    Diagnostic diag;
    cScore s;
    ASSERT_TRUE(ParseScore("good.txt", GoodScore(), s, diag)) << diag.line << ": " << diag.message;
    // 80 s is ten plays of the 8-step pattern at one step per second.
    EXPECT_FLOAT_EQ(ScoreSeconds(s), 80.0f);
    ASSERT_EQ(s.patterns.size(), 1u);
    // C2 held for two steps, E2 for three, G2 one; the rest is the kick.
    EXPECT_EQ(s.patterns[0].notes[0].steps, 2);
    EXPECT_EQ(s.patterns[0].notes[1].steps, 3);
    // The source lists only the left half and the centre. Parsing adds a mirror of each left
    // record at 2000 - x with teams 0 and 1 swapped: MAPGUN 700 of team 1 becomes MAPGUN 1300 of
    // team 0, while the centre BUNKER of team 2 is not repeated. FormatMapFile writes the name, 0,
    // width, cash and count each on its own line, then the records in order of x.
    cMapSource m;
    const std::string map = std::string(kMapHead) + "BUNKER 500 300 0 1\nMAPGUN 700 200 1\nBUNKER 1000 300 2 0\n";
    ASSERT_TRUE(ParseMapSource("good.txt", map, m, diag)) << diag.message;
    ASSERT_EQ(m.records.size(), 5u);
    EXPECT_EQ(FormatMapFile(m),
              "TEST\n0\n2000\n200\n5\nBUNKER 500 300 0 1\nMAPGUN 700 200 1\nBUNKER 1000 300 2 0\n"
              "MAPGUN 1300 200 0\nBUNKER 1500 300 1 1\n");
}

// An order whose steps add up past the int range is still reported by its length in seconds:
// 200 words of 64 entries of a pattern 256000 steps long.
TEST(BadSources, AnAbsurdlyLongOrderIsReportedByItsLength) {
    std::string text = "title T\nband B\ntempo 60\nsteps 1\ninstrument k\nlayer noise\npattern p\nk";
    for (int i = 0; i < 1000; ++i) text += " x*256";
    text += "\norder";
    for (int i = 0; i < 200; ++i) text += " p*64";
    text += "\n";
    cScore s;
    Diagnostic diag;
    ASSERT_FALSE(ParseScore("long.txt", text, s, diag));
    EXPECT_EQ(diag.line, 9);
    EXPECT_NE(diag.message.find("lasts 3276800000 s"), std::string::npos) << diag.message;
    EXPECT_EQ(OrderSteps(s), 3276800000LL);
}

// The per-sound limits live in the generator: a gun that rings too long is refused in its file.
TEST(GenerateSounds, RefusesAGunThatIsTooLong) {
    // The scratch tree holds a copy of every real sound recipe, so gun3 is the only fault
    // GenerateSounds can meet.
    cScratchDir scratch("rules");
    ASSERT_FALSE(scratch.path.empty());
    const std::string root = scratch.path;
    ASSERT_TRUE(MakeDirs(root + "/assets/sounds"));
    ASSERT_TRUE(MakeDirs(root + "/out/audio"));
    for (const std::string& name : ListFiles(std::string(ROTORFRONT_ASSETS_DIR) + "/sounds", ".txt")) {
        std::string text;
        ASSERT_TRUE(ReadTextFile(std::string(ROTORFRONT_ASSETS_DIR) + "/sounds/" + name, text));
        ASSERT_TRUE(WriteTextFile(root + "/assets/sounds/" + name, text));
    }
    ASSERT_TRUE(WriteTextFile(root + "/assets/sounds/gun3.txt", "# too long\nlength 0.3\nlevel 0.5\nlayer noise\n"));
    Diagnostic diag;
    EXPECT_FALSE(GenerateSounds(root + "/assets", root + "/out", diag));
    EXPECT_EQ(diag.file, root + "/assets/sounds/gun3.txt");
    EXPECT_EQ(diag.line, 2);
}

}  // namespace
