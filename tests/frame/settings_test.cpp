#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "frame/settings.h"
#include "support/sdl_fixture.h"

// The settings read their files in the constructor, on first use: each test writes the files
// first and runs in a process of its own.
class SettingsTest : public cSdlTest {};

namespace {
const char* kDefaults = "0\n0\n0\n3\n0\n5\n8\n8\n";
}

TEST_F(SettingsTest, MissingOptionsMeansDefaultsAndNoPlaylist) {
    WriteTextFile("songs.opt", "1\nsong.wav\nBAND\nTITLE\n");
    cSettings* s = cSettings::Instance();
    EXPECT_EQ(s->songCount, 0);
    EXPECT_TRUE(s->songs.empty());
    EXPECT_EQ(s->startLives, 3);
    EXPECT_EQ(s->mapCount, 5);
    EXPECT_EQ(s->Save(), 0);
    EXPECT_EQ(ReadTextFile("options.opt"), kDefaults);
    struct stat st;
    EXPECT_NE(stat("options.opt.tmp", &st), 0);
}

TEST_F(SettingsTest, ReadsEveryFieldAndWritesItBack) {
    WriteTextFile("options.opt", "1\r\n2\r\n1\r\n\r\n7\r\n12\r\n5\r\n20\r\n-3\r\n");
    cSettings* s = cSettings::Instance();
    EXPECT_EQ(s->userTeam, 1);
    EXPECT_EQ(s->difficulty, 2);
    EXPECT_EQ(s->shrapnel, 1);
    EXPECT_EQ(s->startLives, 7);
    EXPECT_EQ(s->map, 12);  // beyond the map count: kept as read
    EXPECT_EQ(s->mapCount, 5);
    EXPECT_EQ(s->sfxVolume, 15);
    EXPECT_EQ(s->musicVolume, 0);
    s->Save();
    EXPECT_EQ(ReadTextFile("options.opt"), "1\n2\n1\n7\n12\n5\n15\n0\n");
}

TEST_F(SettingsTest, AFailedValueLeavesItAndEveryLaterFieldAtTheDefault) {
    struct Case { const char* file; const char* saved; };
    const Case cases[] = {
        {"", kDefaults},
        {"1\n2\n", "1\n2\n0\n3\n0\n5\n8\n8\n"},
        {"1\n1\n1\n4\nx\n9\n1\n1\n", "1\n1\n1\n4\n0\n5\n8\n8\n"},
        {"0\n0\n0\n3\n0\n5\n99999999999\n3\n", "0\n0\n0\n3\n0\n5\n8\n8\n"},
    };
    // The first case goes through the constructor, the others through Load on reset fields.
    WriteTextFile("options.opt", cases[0].file);
    cSettings* s = cSettings::Instance();
    s->Save();
    EXPECT_EQ(ReadTextFile("options.opt"), cases[0].saved);
    for (size_t i = 1; i < sizeof cases / sizeof cases[0]; ++i) {
        s->userTeam = 0, s->difficulty = 0, s->shrapnel = 0, s->startLives = 3, s->map = 0, s->mapCount = 5;
        s->SetSfxVolume(8);
        s->SetMusicVolume(8);
        WriteTextFile("options.opt", cases[i].file);
        EXPECT_EQ(s->Load(), 0);
        s->Save();
        EXPECT_EQ(ReadTextFile("options.opt"), cases[i].saved) << i;
    }
}

TEST_F(SettingsTest, TableIndexesOutOfRangeTakeTheirDefault) {
    WriteTextFile("options.opt", "7\n3\n2\n-4\n-1\n0\n8\n8\n");
    cSettings* s = cSettings::Instance();
    EXPECT_EQ(s->userTeam, 0);
    EXPECT_EQ(s->difficulty, 0);
    EXPECT_EQ(s->shrapnel, 0);
    EXPECT_EQ(s->startLives, -4);  // its users tolerate any value
    EXPECT_EQ(s->map, -1);
    EXPECT_EQ(s->mapCount, 0);
}

TEST_F(SettingsTest, VolumeSettersClamp) {
    WriteTextFile("options.opt", kDefaults);
    cSettings* s = cSettings::Instance();
    struct Case { int level, expected; };
    for (Case c : {Case{16, 15}, Case{15, 15}, Case{-1, 0}, Case{0, 0}, Case{9, 9}}) {
        s->SetSfxVolume(c.level);
        s->SetMusicVolume(c.level);
        EXPECT_EQ(s->sfxVolume, c.expected);
        EXPECT_EQ(s->musicVolume, c.expected);
    }
}

TEST_F(SettingsTest, SongListWithCarriageReturnsAndAShortFile) {
    WriteTextFile("options.opt", kDefaults);
    WriteTextFile("songs.opt", "3 songs follow\r\nfirst.wav\r\r\nBand\r\nTitle\r\nsecond.ogg\n");
    cSettings* s = cSettings::Instance();
    ASSERT_EQ(s->songCount, 3);
    ASSERT_EQ(s->songs.size(), 3u);
    EXPECT_EQ(s->songs[0].file, "first.wav");
    EXPECT_EQ(s->songs[0].text2, "Band\r");
    EXPECT_EQ(s->songs[0].text3, "Title\r");
    EXPECT_EQ(s->songs[1].file, "second.ogg");
    EXPECT_EQ(s->songs[1].text2, "");
    EXPECT_EQ(s->songs[2].file, "");
}

TEST_F(SettingsTest, SongCountsOutsideReason) {
    WriteTextFile("options.opt", kDefaults);
    WriteTextFile("songs.opt", "2000000000\na.wav\nB\nT\n");
    cSettings* s = cSettings::Instance();
    EXPECT_EQ(s->songCount, cSettings::MaxSongs);
    EXPECT_EQ(s->songs.size(), static_cast<size_t>(cSettings::MaxSongs));
    EXPECT_EQ(s->songs[0].file, "a.wav");
}

TEST_F(SettingsTest, NegativeSongCountReadsNoEntries) {
    WriteTextFile("options.opt", kDefaults);
    WriteTextFile("songs.opt", "-2\na.wav\n");
    cSettings* s = cSettings::Instance();
    EXPECT_EQ(s->songCount, -2);
    EXPECT_TRUE(s->songs.empty());
}

// A line longer than the bound keeps its first MaxSongLineBytes and the rest is read past: the
// lines after it stay in their places, however long it was.
TEST_F(SettingsTest, AnOverLongSongsLineIsCutAndTheNextLinesStayInPlace) {
    WriteTextFile("options.opt", kDefaults);
    cSettings* s = cSettings::Instance();
    const size_t bound = cSettings::MaxSongLineBytes;
    const std::string cut(bound, 'x');
    struct Case {
        const char* what;
        std::string file, text2, text3;  // the first entry's lines as written
        std::string keptFile, keptText2, keptText3;
    };
    const Case cases[] = {
        {"a file line of the bound", cut, "B", "T", cut, "B", "T"},
        {"a file line of one more", cut + "y", "B", "T", cut, "B", "T"},
        {"a file line of 50 KB", cut + std::string(50000, 'y'), "B", "T", cut, "B", "T"},
        {"a second caption line too long", "a.wav", cut + "yyy", "T", "a.wav", cut, "T"},
        {"a third caption line too long", "a.wav", "B", cut + "yyy", "a.wav", "B", cut},
        // The carriage returns that end a file line are taken off what was kept of it.
        {"carriage returns at the cut", std::string(bound - 1, 'x') + "\r\r\r", "B", "T",
         std::string(bound - 1, 'x'), "B", "T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->songs.clear();
        std::istringstream in("2\n" + c.file + "\n" + c.text2 + "\n" + c.text3 + "\nnext.wav\nBAND\nTITLE\n");
        s->LoadSongs(in);
        ASSERT_EQ(s->songs.size(), 2u);
        EXPECT_TRUE(s->songs[0].file == c.keptFile) << s->songs[0].file.size() << " bytes kept";
        EXPECT_TRUE(s->songs[0].text2 == c.keptText2) << s->songs[0].text2.size() << " bytes kept";
        EXPECT_TRUE(s->songs[0].text3 == c.keptText3) << s->songs[0].text3.size() << " bytes kept";
        EXPECT_EQ(s->songs[1].file, "next.wav");
        EXPECT_EQ(s->songs[1].text2, "BAND");
        EXPECT_EQ(s->songs[1].text3, "TITLE");
    }
    // An over-long last line without a line feed ends at the end of the file; the entries the
    // count still promises read as empty.
    s->songs.clear();
    std::istringstream in("2\n" + cut + "yyy");
    s->LoadSongs(in);
    ASSERT_EQ(s->songs.size(), 2u);
    EXPECT_EQ(s->songs[0].file.size(), bound);
    EXPECT_EQ(s->songs[0].text2, "");
    EXPECT_EQ(s->songs[1].file, "");
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFile) {
    WriteTextFile("options.opt", "1\n1\n1\n4\n2\n5\n3\n3\n");
    cSettings* s = cSettings::Instance();
    s->startLives = 9;
    mkdir("options.opt.tmp", 0755);  // the temporary cannot be created
    EXPECT_EQ(s->WriteOptions(), 1);
    EXPECT_EQ(ReadTextFile("options.opt"), "1\n1\n1\n4\n2\n5\n3\n3\n");
}

// A player who made the options private keeps them private: the rewritten file takes the old
// one's permission bits, not the ones the umask gives a new file.
TEST_F(SettingsTest, RewriteKeepsTheOldFilesPermissionBits) {
    WriteTextFile("options.opt", kDefaults);
    cSettings* s = cSettings::Instance();
    mode_t oldMask = umask(022);
    for (mode_t mode : {0600, 0640, 0664, 0444}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        ASSERT_EQ(chmod("options.opt", mode), 0);
        EXPECT_EQ(s->Save(), 0);
        struct stat st;
        ASSERT_EQ(stat("options.opt", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
        EXPECT_EQ(ReadTextFile("options.opt"), kDefaults);
    }
    // Without an old file the new one gets the usual creation mode.
    ASSERT_EQ(std::remove("options.opt"), 0);
    EXPECT_EQ(s->Save(), 0);
    struct stat st;
    ASSERT_EQ(stat("options.opt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(ReadTextFile("options.opt"), kDefaults);
    EXPECT_NE(stat("options.opt.tmp", &st), 0);
    umask(oldMask);
}
