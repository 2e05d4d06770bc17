// What the real sources under assets/ turn into: the sound and song files, songs.opt and the
// five maps, read back from the written bytes; and a tiny sound's exact WAV bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common.h"
#include "scratch_dir.h"
#include "synth_recipe.h"
#include "wav_writer.h"

using namespace assetgen;

namespace {

// Reads an unsigned little-endian value of the given byte count starting at offset at, taking the
// highest byte first and shifting each lower one in after it. For example, bytes 0x01 0x02 with a
// count of 2 give 0x0201, which is 513. The caller must keep at + bytes inside b.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Holds what ReadWav learned about one file. ok stays false, with every other field zero, when the
// file is missing or its header does not have the layout ReadWav checks.
struct cWavInfo {
    bool ok = false;
    int channels = 0, rate = 0, bits = 0;
    double seconds = 0.0;
    int peak = 0;
};

// Accepts only the plain 44-byte header layout: the RIFF size is the file size minus 8, the data
// chunk sits at offset 36 and holds exactly the remaining bytes, and the format tag is 1. The
// duration treats every sample as two bytes, so bits is only reported for the tests to check. For
// example, 44100 data bytes of mono at 22050 Hz come to 1 s.
cWavInfo ReadWav(const std::string& path) {
    cWavInfo w;
    std::string b;
    if (!ReadTextFile(path, b) || b.size() < 44) return w;
    if (b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 || b.compare(36, 4, "data") != 0) return w;
    if (Le(b, 4, 4) != b.size() - 8 || Le(b, 40, 4) != b.size() - 44 || Le(b, 20, 2) != 1) return w;
    w.channels = static_cast<int>(Le(b, 22, 2));
    w.rate = static_cast<int>(Le(b, 24, 4));
    w.bits = static_cast<int>(Le(b, 34, 2));
    w.seconds = static_cast<double>(b.size() - 44) / (2.0 * w.channels * w.rate);
    // Peak is the largest magnitude over all 16-bit samples. A sample of -32768 counts as 32768,
    // so a test for a peak below 32767 rejects it too. A trailing odd byte is skipped.
    for (size_t i = 44; i + 1 < b.size(); i += 2) {
        int s = static_cast<int16_t>(Le(b, i, 2));
        if (std::abs(s) > w.peak) w.peak = std::abs(s);
    }
    w.ok = true;
    return w;
}

// Both output folders are made before the generators run. The && stops at the first generator that
// fails, so diag then describes that failure and the later outputs are not written.
bool GenerateAudioAndMaps(const std::string& out, Diagnostic& diag) {
    MakeDirs(out + "/audio");
    MakeDirs(out + "/maps");
    return GenerateSounds(ROTORFRONT_ASSETS_DIR, out, diag) && GenerateSongs(ROTORFRONT_ASSETS_DIR, out, diag) &&
           GenerateMaps(ROTORFRONT_ASSETS_DIR, out, diag);
}

class AudioMapAssets : public ::testing::Test {
protected:
    // Generation runs once for the suite, and every test reads the same scratch folder. Under the
    // runner's one-test-per-process rule, that means once per test process. A failure is kept as
    // file:line: message instead of being asserted here.
    static void SetUpTestSuite() {
        scratch = new cScratchDir("out");
        dir = scratch->path;
        Diagnostic diag;
        generated = GenerateAudioAndMaps(dir, diag);
        if (!generated) report = diag.file + ":" + std::to_string(diag.line) + ": " + diag.message;
    }
    static void TearDownTestSuite() {
        delete scratch;
        scratch = nullptr;
    }
    // Each test stops at its start with the generator's diagnostic, instead of failing later on
    // files that were never written.
    void SetUp() override { ASSERT_TRUE(generated) << report; }
    static cScratchDir* scratch;
    static std::string dir, report;
    static bool generated;
};
cScratchDir* AudioMapAssets::scratch = nullptr;
std::string AudioMapAssets::dir, AudioMapAssets::report;
bool AudioMapAssets::generated = false;

TEST_F(AudioMapAssets, AllFifteenSoundsAreShortMonoPcmThatDoesNotClip) {
    const char* names[] = {"click", "beep3", "beep", "beep2", "explosion1", "explosion2", "explosion3", "rocket1",
                           "rocket2", "gun2", "gun3", "gun4", "splat1", "splat2", "chopper1"};
    // Each sound must be readable mono 16-bit PCM at 22050 Hz, last at most 1.5 s, peak above 3000
    // and stay short of full scale.
    for (const char* n : names) {
        cWavInfo w = ReadWav(dir + "/audio/" + n + ".wav");
        ASSERT_TRUE(w.ok) << n;
        EXPECT_EQ(w.channels, 1) << n;
        EXPECT_EQ(w.rate, 22050) << n;
        EXPECT_EQ(w.bits, 16) << n;
        EXPECT_LE(w.seconds, 1.5) << n;
        EXPECT_GT(w.peak, 3000) << n;
        EXPECT_LT(w.peak, 32767) << n;
    }
    // These relative checks between particular sounds go beyond the shared limits above.
    EXPECT_GE(ReadWav(dir + "/audio/explosion2.wav").seconds, 0.7);
    EXPECT_LE(ReadWav(dir + "/audio/gun4.wav").seconds, 0.11);
    EXPECT_LT(ReadWav(dir + "/audio/click.wav").peak, ReadWav(dir + "/audio/explosion1.wav").peak);
}

TEST_F(AudioMapAssets, SongsOptListsSongsThatExistWithCaptionsThatFit) {
    std::string text;
    ASSERT_TRUE(ReadTextFile(dir + "/songs.opt", text));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::vector<std::string> lines = SplitLines(text);
    ASSERT_FALSE(lines.empty());
    // The first line holds a count, followed by exactly three lines per song, so a count of 3
    // means exactly 10 lines. The first line of each three is the file name under audio/, and the
    // caption joins the third line and the second with ' - '.
    const int count = std::atoi(lines[0].c_str());
    ASSERT_GE(count, 3);
    ASSERT_EQ(lines.size(), static_cast<size_t>(1 + 3 * count));
    for (int i = 0; i < count; ++i) {
        const std::string& file = lines[1 + 3 * i];
        const std::string caption = lines[3 + 3 * i] + " - " + lines[2 + 3 * i];
        EXPECT_LE(caption.size(), 53u) << caption;
        cWavInfo w = ReadWav(dir + "/audio/" + file);
        ASSERT_TRUE(w.ok) << file;
        EXPECT_EQ(w.rate, 22050);
        EXPECT_EQ(w.bits, 16);
        EXPECT_GE(w.seconds, 60.0) << file;
        EXPECT_LE(w.seconds, 122.0) << file;
        EXPECT_LT(w.peak, 32767) << file;
    }
}

// One map record as read back. The defaults fill fields that a keyword does not carry: SUPERBUNKER
// has no hit points, so hp stays 1 and passes the positive check, and MAPGUN leaves occupants at
// 0.
struct cRecord {
    std::string keyword;
    int x = 0, hp = 1, team = 2, occupants = 0;
};

TEST_F(AudioMapAssets, FiveMapsInTheGameFormatAreFairAndWithinLimits) {
    for (int m = 0; m < 5; ++m) {
        const std::string path = dir + "/maps/map0" + std::to_string(m) + ".map";
        std::string text;
        ASSERT_TRUE(ReadTextFile(path, text)) << path;
        std::istringstream in(text);
        std::string name;
        std::getline(in, name);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 53u);
        // After the name line the header holds the left end, right end, cash and record count,
        // read as whitespace-separated numbers.
        int left = -1, right = 0, cash = 0, count = 0;
        in >> left >> right >> cash >> count;
        EXPECT_EQ(left, 0);
        EXPECT_GE(right, 1000);
        EXPECT_LE(right, 4800);
        EXPECT_GE(cash, 150);
        EXPECT_LE(cash, 3000);
        ASSERT_GE(count, 3);
        ASSERT_LE(count, 15);
        std::vector<cRecord> recs;
        // Fields are read by keyword, and an unknown keyword fails the test at once.
        for (int i = 0; i < count; ++i) {
            cRecord r;
            ASSERT_TRUE(in >> r.keyword) << path;
            if (r.keyword == "BUNKER") in >> r.x >> r.hp >> r.team >> r.occupants;
            else if (r.keyword == "SUPERBUNKER") in >> r.x >> r.team >> r.occupants;
            else if (r.keyword == "MAPGUN") in >> r.x >> r.hp >> r.team;
            else FAIL() << path << ": " << r.keyword;
            ASSERT_TRUE(in) << path;
            EXPECT_GT(r.hp, 0);
            // Every record must lie at least 300 from both ends, in ascending x order, with gaps
            // of at least 40.
            EXPECT_GE(r.x, 300);
            EXPECT_LE(r.x, right - 300);
            if (r.keyword == "MAPGUN") {
                EXPECT_NE(r.team, 2);
            }
            if (!recs.empty()) {
                EXPECT_GE(r.x - recs.back().x, 40) << path;
            }
            recs.push_back(r);
        }
        std::string extra;
        EXPECT_FALSE(in >> extra) << path << ": more than the count";
        // Sorted left to right, the mirror of record i is record count-1-i.
        for (int i = 0; i < count; ++i) {
            // With right at 2000, a BUNKER of team 0 at 500 must be matched by a BUNKER of team 1
            // at 1500. A record at exactly 1000 is its own mirror, and only team 2 satisfies that,
            // since teams 0 and 1 swap.
            const cRecord& a = recs[i];
            const cRecord& b = recs[count - 1 - i];
            EXPECT_EQ(a.keyword, b.keyword) << path;
            EXPECT_EQ(a.x, right - b.x) << path;
            EXPECT_EQ(a.hp, b.hp) << path;
            EXPECT_EQ(a.occupants, b.occupants) << path;
            EXPECT_EQ(a.team, b.team == 2 ? 2 : 1 - b.team) << path;
        }
    }
}

TEST_F(AudioMapAssets, TwoRunsWriteIdenticalBytes) {
    // A second generation goes into its own folder. The file list comes from the first run:
    // songs.opt, fifteen sounds, three further WAV files and five maps, 24 in all.
    cScratchDir scratchAgain("again");
    const std::string again = scratchAgain.path;
    Diagnostic diag;
    ASSERT_TRUE(GenerateAudioAndMaps(again, diag)) << diag.message;
    std::vector<std::string> files = {"songs.opt"};
    for (const std::string& n : ListFiles(dir + "/audio", ".wav")) files.push_back("audio/" + n);
    for (const std::string& n : ListFiles(dir + "/maps", ".map")) files.push_back("maps/" + n);
    EXPECT_EQ(files.size(), 1u + 15u + 3u + 5u);
    for (const std::string& f : files) {
        std::string a, b;
        ASSERT_TRUE(ReadTextFile(dir + "/" + f, a));
        ASSERT_TRUE(ReadTextFile(again + "/" + f, b)) << f;
        // Files are compared as whole byte strings, so any difference in header or sample data
        // fails.
        EXPECT_TRUE(a == b) << f;
    }
}

TEST(WavBytes, TinySoundHasTheExactHeader) {
    cSoundRecipe recipe;
    Diagnostic diag;
    ASSERT_TRUE(ParseSoundRecipe("tiny.txt", "length 0.0004\nlevel 0.5\nlayer sine\nfreq 2000\nenv exp 0.01\n",
                                 recipe, diag))
        << diag.message;
    std::vector<float> samples = RenderSound(recipe);
    ASSERT_EQ(samples.size(), 8u);  // 0.0004 s at 22050 Hz
    // Eight mono 16-bit samples add 16 data bytes to the 44-byte header, hence 60 bytes in all.
    // The 8.82 samples' worth of time yields 8 samples, so the count rounds down.
    std::vector<uint8_t> bytes = EncodeWav(samples, 1, 22050, 1.0f);
    const uint8_t header[44] = {'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0,
                                2, 0, 16, 0, 'd', 'a', 't', 'a', 16, 0, 0, 0};
    ASSERT_EQ(bytes.size(), 60u);
    // Each header byte is compared on its own, so a failure names its offset.
    for (int i = 0; i < 44; ++i) EXPECT_EQ(bytes[i], header[i]) << "byte " << i;
    int peak = 0;
    for (int i = 44; i < 60; i += 2) {
        // Samples are signed 16-bit, low byte first.
        int s = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GE(peak, 16383);  // level 0.5 of full scale, rounded either way
    EXPECT_LE(peak, 16384);
}

TEST(WavBytes, SamplesBeyondFullScaleAreLimitedAndStereoIsInterleaved) {
    // Four samples on two channels make two interleaved frames: 8 data bytes after the header, 52
    // bytes in all. Each frame is 4 bytes, and 22050 frames a second give 88200 bytes a second.
    std::vector<uint8_t> b = EncodeWav({2.0f, -2.0f, 0.25f, -0.25f}, 2, 22050, 1.0f);
    ASSERT_EQ(b.size(), 52u);
    EXPECT_EQ(b[22], 2);                            // channels
    EXPECT_EQ(b[28] | (b[29] << 8) | (b[30] << 16), 88200);  // bytes per second
    EXPECT_EQ(b[32], 4);                            // block align
    auto at = [&](int i) { return static_cast<int16_t>(b[44 + 2 * i] | (b[45 + 2 * i] << 8)); };
    // Values beyond ±1.0 are limited to 32767 and -32768, while a quarter of full scale comes out
    // as ±8192. The order first channel, second channel, first, second shows the interleaving.
    EXPECT_EQ(at(0), 32767);
    EXPECT_EQ(at(1), -32768);
    EXPECT_EQ(at(2), 8192);
    EXPECT_EQ(at(3), -8192);
}

}  // namespace
