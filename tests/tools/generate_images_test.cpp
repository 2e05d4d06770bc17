// The real sources under assets/: they generate, make exactly the files the game loads, keep
// the sizes the game relies on, and come out byte for byte the same on every run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common.h"
#include "image_test_support.h"

using namespace assetgen;

namespace {

// Builds stem_0 up to stem_{count-1}; a count of 0 gives no names.
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(stem + "_" + std::to_string(i));
    return names;
}

// Eight single images plus 88 numbered ones from the groups make 96 names, each written as
// <name>.bmp under images/.
std::vector<std::string> ExpectedNames() {
    std::vector<std::string> names = {"bullet", "sbunk", "ground", "logo", "tank_p", "tank_c", "van_p", "van_c"};
    const std::pair<const char*, int> groups[] = {
        {"rocket", 8}, {"bomb", 3},     {"bunk", 4},     {"mapgun", 2},   {"ball", 2},     {"grave", 2},
        {"smoke", 3},  {"shrap", 3},    {"font", 2},     {"mark", 5},     {"chop_g", 9},   {"chop_b", 9},
        {"truck_g", 2}, {"truck_b", 2}, {"inf_g", 8},    {"inf_b", 8},    {"eng_g", 4},    {"eng_b", 4},
        {"pad_p", 4},  {"pad_c", 4},
    };
    for (const auto& g : groups)
        for (const std::string& n : Numbered(g.first, g.second)) names.push_back(n);
    return names;
}

class RealAssets : public ::testing::Test {
protected:
    // The real assets are generated once for the suite. Each test begins by asserting ok, so a
    // failed generation is reported with file, line and message in every test.
    static void SetUpTestSuite() {
        scratch = new cScratchDir("real");
        out = scratch->path;
        ok = GenerateImages(ROTORFRONT_ASSETS_DIR, out, diag);
    }
    static void TearDownTestSuite() {
        delete scratch;
        scratch = nullptr;
    }
    // Reads one generated image, given its name without the .bmp extension.
    static cImage Load(const std::string& name) { return imagetest::ReadBmp(out + "/images/" + name + ".bmp"); }
    static cScratchDir* scratch;
    static std::string out;
    static bool ok;
    static Diagnostic diag;
};
cScratchDir* RealAssets::scratch = nullptr;
std::string RealAssets::out;
bool RealAssets::ok = false;
Diagnostic RealAssets::diag;

TEST_F(RealAssets, GenerateEveryImageTheGameLoadsAndNothingElse) {
    ASSERT_TRUE(ok) << diag.file << ":" << diag.line << ": " << diag.message;
    std::vector<std::string> expected = ExpectedNames();
    ASSERT_EQ(expected.size(), 96u);
    std::set<std::string> written;
    // Listed names lose their four-character .bmp extension. Each expected name is erased once
    // found, so whatever remains was written but not expected.
    for (const std::string& f : ListFiles(out + "/images", ".bmp")) written.insert(f.substr(0, f.size() - 4));
    for (const std::string& n : expected) {
        EXPECT_TRUE(written.count(n)) << n << ".bmp missing";
        written.erase(n);
    }
    EXPECT_TRUE(written.empty()) << "unexpected: " << *written.begin() << ".bmp";
}

TEST_F(RealAssets, EveryGroupKeepsOneCanvasAndTheSizesTheGameMeasuresBy) {
    ASSERT_TRUE(ok) << diag.file << ":" << diag.line << ": " << diag.message;
    // Records the width and height of every expected image, keyed by name.
    std::map<std::string, std::pair<int, int>> sizeOf;
    for (const std::string& n : ExpectedNames()) {
        cImage img = Load(n);
        ASSERT_GT(img.Width(), 0) << n;
        sizeOf[n] = {img.Width(), img.Height()};
    }
    // Objects are placed and collide by their current frame, so a group shares one canvas.
    const std::pair<const char*, int> groups[] = {{"rocket", 8}, {"bomb", 3},   {"bunk", 4},   {"mapgun", 2},
                                                  {"ball", 2},   {"smoke", 3},  {"shrap", 3},  {"font", 2},
                                                  {"chop_g", 9}, {"chop_b", 9}, {"truck_g", 2}, {"truck_b", 2},
                                                  {"pad_p", 4},  {"pad_c", 4},  {"mark", 5}};
    // Every frame of a group must match the size of that group's frame 0.
    for (const auto& g : groups)
        for (const std::string& n : Numbered(g.first, g.second))
            EXPECT_EQ(sizeOf[n], sizeOf[std::string(g.first) + "_0"]) << n;
    for (const char* t : {"g", "b"}) {
        // A soldier that shows a shorter frame than the one it was placed by falls and dies.
        int h = sizeOf[std::string("inf_") + t + "_0"].second;
        EXPECT_GE(h, 12);
        for (const std::string& n : Numbered(std::string("inf_") + t, 8)) EXPECT_EQ(sizeOf[n].second, h) << n;
        for (const std::string& n : Numbered(std::string("eng_") + t, 4)) EXPECT_EQ(sizeOf[n].second, h) << n;
        EXPECT_EQ(sizeOf[std::string("chop_") + t + "_0"].first, 30);
        EXPECT_GE(sizeOf[std::string("chop_") + t + "_0"].second, 20);
    }
    for (const char* pad : {"pad_p_0", "pad_c_0"}) EXPECT_GE(sizeOf[pad].first, 40);
    EXPECT_EQ(sizeOf["font_0"], std::make_pair(80, 20));
    EXPECT_EQ(sizeOf["ground"].second, 4);
    EXPECT_EQ(sizeOf["bunk_0"].first, 48);
    EXPECT_EQ(sizeOf["sbunk"].first, 48);
    EXPECT_EQ(sizeOf["mapgun_0"].first, 15);
    EXPECT_EQ(sizeOf["rocket_0"], std::make_pair(16, 16));
    EXPECT_EQ(sizeOf["logo"].first % 2, 0);
    EXPECT_LE(sizeOf["logo"].first, 320);
    EXPECT_LE(sizeOf["logo"].second, 88);
}

// The game stands these units on the ground by the frame they show: per side, each image group
// it loads them into has frames of one height (the soldiers' group: eight soldier frames, then
// four engineer frames).
TEST_F(RealAssets, EveryImageGroupOfAUnitOnTheGroundHasOneHeight) {
    ASSERT_TRUE(ok) << diag.file << ":" << diag.line << ": " << diag.message;
    // Each side has a list of image groups, and each entry is a stem and a frame count. A count of
    // 0 means a single image named by the stem alone, so tank_p stands for itself. The soldiers'
    // group joins 8 soldier frames and 4 engineer frames into 12 names.
    const std::vector<std::vector<std::pair<std::string, int>>> groups[2] = {
        {{{"tank_p", 0}}, {{"van_p", 0}}, {{"truck_g", 2}}, {{"chop_g", 9}}, {{"inf_g", 8}, {"eng_g", 4}}},
        {{{"tank_c", 0}}, {{"van_c", 0}}, {{"truck_b", 2}}, {{"chop_b", 9}}, {{"inf_b", 8}, {"eng_b", 4}}},
    };
    for (const auto& side : groups)
        for (const auto& group : side) {
            std::vector<std::string> names;
            for (const auto& source : group) {
                if (source.second == 0) names.push_back(source.first);
                for (const std::string& n : Numbered(source.first, source.second)) names.push_back(n);
            }
            // Every name in a group must share the height of the group's first image.
            int h = Load(names[0]).Height();
            EXPECT_GT(h, 0) << names[0];
            for (const std::string& n : names) EXPECT_EQ(Load(n).Height(), h) << n << " beside " << names[0];
        }
}

TEST_F(RealAssets, HelicopterCabinIsSolidDownToRow19InEveryFrame) {
    ASSERT_TRUE(ok) << diag.file << ":" << diag.line << ": " << diag.message;
    for (const char* t : {"chop_g", "chop_b"})
        for (const std::string& n : Numbered(t, 9)) {
            cImage img = Load(n);
            ASSERT_GE(img.Height(), 20) << n;
            // Row 19 is the twentieth row, and at least four of its pixels must be other than the
            // key.
            int solid = 0;
            for (int x = 0; x < img.Width(); ++x) solid += img.IsKey(x, 19) ? 0 : 1;
            EXPECT_GE(solid, 4) << n;
        }
}

TEST_F(RealAssets, EveryFontGlyphButTheSpaceHasInk) {
    ASSERT_TRUE(ok) << diag.file << ":" << diag.line << ": " << diag.message;
    for (const char* f : {"font_0", "font_1"}) {
        cImage img = Load(f);
        ASSERT_EQ(img.Width(), 80);
        // The 80-pixel-wide sheet holds 16 glyphs of 5 by 5 per row, in four rows. Glyph g sits at
        // column g % 16 and row g / 16 and is character 32 + g, so g = 17 is character 49 at x
        // 5..9, y 5..9. Only g = 0, the space, may be blank.
        for (int g = 0; g < 64; ++g) {
            int ink = 0;
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) ink += img.IsKey((g % 16) * 5 + x, (g / 16) * 5 + y) ? 0 : 1;
            EXPECT_EQ(ink == 0, g == 0) << f << " glyph " << (32 + g);
        }
    }
}

TEST(ImageDeterminism, TwoRunsWriteIdenticalBytes) {
    // Two independent runs go into separate folders, each also writing the contact sheet. The
    // listings must match, and each file must be identical byte for byte.
    cScratchDir scratchA("det_a"), scratchB("det_b");
    const std::string a = scratchA.path, b = scratchB.path;
    Diagnostic diag;
    ASSERT_TRUE(GenerateImages(ROTORFRONT_ASSETS_DIR, a, diag)) << diag.file << ":" << diag.line << ": " << diag.message;
    ASSERT_TRUE(GenerateImages(ROTORFRONT_ASSETS_DIR, b, diag)) << diag.message;
    ASSERT_TRUE(WriteContactSheet(ROTORFRONT_ASSETS_DIR, a + "/sheet.bmp", diag)) << diag.message;
    ASSERT_TRUE(WriteContactSheet(ROTORFRONT_ASSETS_DIR, b + "/sheet.bmp", diag)) << diag.message;
    std::vector<std::string> files = ListFiles(a + "/images", ".bmp");
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files, ListFiles(b + "/images", ".bmp"));
    for (std::string f : files) {
        std::string x, y;
        ASSERT_TRUE(ReadTextFile(a + "/images/" + f, x) && ReadTextFile(b + "/images/" + f, y)) << f;
        EXPECT_TRUE(x == y) << f;
    }
    std::string x, y;
    ASSERT_TRUE(ReadTextFile(a + "/sheet.bmp", x) && ReadTextFile(b + "/sheet.bmp", y));
    EXPECT_TRUE(x == y);
}

}  // namespace
