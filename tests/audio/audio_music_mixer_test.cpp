#include <SDL.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audio_fixture.h"
#include "frame/numeric.h"

using AudioMusicTest = cAudioTest;

namespace {
std::string Upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The process's open descriptors, by number, with the path each names.
std::vector<std::pair<std::string, std::string>> OpenFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    DIR* d = opendir("/proc/self/fd");
    if (!d) return files;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        char target[4096];
        ssize_t n = readlink((std::string("/proc/self/fd/") + e->d_name).c_str(), target, sizeof target - 1);
        files.emplace_back(e->d_name, n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string());
    }
    closedir(d);
    return files;
}

// The read position of the descriptor open on a path ending in suffix; -1 when none is.
long OffsetOfOpenFile(const std::string& suffix) {
    for (const auto& f : OpenFiles()) {
        const std::string& path = f.second;
        if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::ifstream info("/proc/self/fdinfo/" + f.first);
        std::string key;
        long pos = -1;
        while (info >> key) {
            if (key == "pos:" && info >> pos) return pos;
        }
    }
    return -1;
}
}  // namespace

TEST_F(AudioMusicTest, PlaylistStartsAfterARandomEntryAndThenKeepsFileOrder) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("a.wav", "A", "SONG", 3000), Song("b.wav", "B", "SONG", 3000), Song("c.wav", "C", "SONG", 3000)});
    audio->Close();

    std::set<int> firstSongs;
    for (unsigned seed = 1; seed <= 40 && firstSongs.size() < 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        int r = RandomInt(3);
        SeedRandom(seed);
        ASSERT_EQ(audio->Open(), 0);
        const char* captions[] = {"SONG - A", "SONG - B", "SONG - C"};
        for (int step = 1; step <= 4; ++step) {
            int expected = (r + step) % 3;
            EXPECT_EQ(audio->currentSong, expected);
            EXPECT_EQ(audio->songLabel.text, captions[expected]);
            audio->nextSongRequested = true;  // as the next-song button does
            audio->Update(16);
        }
        firstSongs.insert((r + 1) % 3);
        audio->Close();
    }
    EXPECT_EQ(firstSongs.size(), 3u) << "every entry can come first";
}

TEST_F(AudioMusicTest, CaptionIsTheThirdLineThenTheSecondAndHidesAfterItsTime) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("song.wav", "Band", "Title", 3000)});
    audio->PlayNextSong();
    EXPECT_EQ(audio->songLabel.text, "TITLE - BAND");
    EXPECT_TRUE(audio->songLabel.visible);
    EXPECT_EQ(audio->songLabel.GetHeight(), 6);
    audio->Update(5000);
    EXPECT_TRUE(audio->songLabel.visible) << "hidden only once the time left is below zero";
    audio->Update(1);
    EXPECT_FALSE(audio->songLabel.visible);
}

TEST_F(AudioMusicTest, OneSongPlaylistStartsItsSongAgainWhenItEnds) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("short.wav", "BAND", "TITLE", 80)});
    audio->PlayNextSong();
    ASSERT_NE(audio->music, nullptr);
    audio->songLabel.SetText("");
    audio->songLabel.visible = false;

    ASSERT_TRUE(WaitFor([this] { return audio->nextSongRequested.load(); })) << "the song never ended";
    audio->Update(16);
    EXPECT_EQ(audio->currentSong, 0);
    EXPECT_EQ(audio->songLabel.text, "TITLE - BAND");
    EXPECT_TRUE(audio->songLabel.visible);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioMusicTest, InABattleTheCaptionGoesToTheMessageLine) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("song.wav", "BAND", "Title", 3000)});
    cBattle* battle = cBattle::Instance();
    battle->active = true;
    audio->PlayNextSong();
    EXPECT_EQ(battle->messageLabel.text, "TITLE - BAND");
    EXPECT_TRUE(battle->messageLabel.visible);
    EXPECT_TRUE(battle->messageTimed);
    EXPECT_EQ(battle->messageTime, 5000);
    EXPECT_FALSE(audio->songLabel.visible);
}

// The error is the mixer's own text, on the song label in the menus and in a battle alike.
TEST_F(AudioMusicTest, SongThatFailsToLoadShowsTheErrorAndTheNextIsTriedNextUpdate) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({cSong{"missing.wav", "LOST", "NEVER", }, Song("good.wav", "BAND", "TITLE", 3000)});
    for (bool inBattle : {false, true}) {
        SCOPED_TRACE(inBattle ? "in a battle" : "in the menus");
        cBattle* battle = cBattle::Instance();
        battle->active = inBattle;
        battle->HideMessage();
        audio->currentSong = 1;
        audio->PlayNextSong();
        std::string error = SDL_GetError();
        EXPECT_EQ(audio->currentSong, 0);
        EXPECT_EQ(audio->music, nullptr);
        EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
        EXPECT_EQ(audio->songLabel.text, Upper(error));
        EXPECT_TRUE(audio->songLabel.visible);
        EXPECT_EQ(audio->songLabelTime, 5000);
        EXPECT_FALSE(battle->messageLabel.visible);
        EXPECT_TRUE(audio->nextSongRequested);

        audio->Update(16);
        EXPECT_EQ(audio->currentSong, 1);
        EXPECT_NE(audio->music, nullptr);
        EXPECT_FALSE(audio->nextSongRequested);
        const cLabel& caption = inBattle ? battle->messageLabel : audio->songLabel;
        EXPECT_EQ(caption.text, "TITLE - BAND");
    }
}

// The old song ends by itself on the mixer thread just as a new one is being started. The
// mixer reports the end while holding the audio lock, which the halt also needs, so a helper
// holding that lock stands in for the mixer and reports while the main thread waits at the halt.
TEST_F(AudioMusicTest, SongEndingJustBeforeItIsHaltedDoesNotSkipTheNextOne) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("a.wav", "A", "SONG", 3000), Song("b.wav", "B", "SONG", 3000), Song("c.wav", "C", "SONG", 3000)});
    audio->currentSong = 2;
    audio->PlayNextSong();
    ASSERT_EQ(audio->currentSong, 0);

    std::atomic<bool> locked(false);
    std::thread mixer([&locked] {
        SDL_LockAudio();
        locked = true;
        SDL_Delay(50);  // long enough for the main thread to reach the halt and wait there
        AudioMusicFinishedHook();
        SDL_UnlockAudio();
    });
    bool helperLocked = WaitFor([&locked] { return locked.load(); });
    audio->nextSongRequested = true;  // the next-song button
    audio->Update(16);
    mixer.join();
    ASSERT_TRUE(helperLocked);

    EXPECT_EQ(audio->currentSong, 1);
    EXPECT_FALSE(audio->nextSongRequested);
    audio->Update(16);
    EXPECT_EQ(audio->currentSong, 1) << "the stale report skipped a song";
}

TEST_F(AudioMusicTest, WithoutAPlaylistARequestOnlyClearsTheFlag) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({});
    audio->nextSongRequested = true;
    audio->Update(16);
    EXPECT_FALSE(audio->nextSongRequested);
    EXPECT_EQ(audio->music, nullptr);
    EXPECT_FALSE(audio->songLabel.visible) << audio->songLabel.text;
}

// A "songs.opt" that promises more entries than it holds gives empty file names, which name the
// folder "audio/"; the mixer's own loader left such files open, and a failed entry is retried on
// every update, until the game could not even rewrite its options at exit.
TEST_F(AudioMusicTest, SongsThatFailToLoadLeaveNoFileOpen) {
    ASSERT_EQ(audio->Open(), 0);
    ASSERT_EQ(mkdir("audio/folder.wav", 0755), 0);
    WriteTextFile("audio/empty.wav", "");
    WriteTextFile("audio/short.wav", "RIFF");
    // A RIFF file without a format chunk: the mixer itself would free memory twice on it.
    WriteTextFile("audio/junk.wav", std::string("RIFF\x17\0\0\0WAVEjunk\x0b\0\0\0not a sound", 31));
    SetPlaylist({cSong{"", "", ""}, cSong{"folder.wav", "", ""}, cSong{"empty.wav", "", ""},
                 cSong{"short.wav", "", ""}, cSong{"junk.wav", "", ""}, cSong{"missing.wav", "", ""}});
    audio->currentSong = 5;
    audio->PlayNextSong();
    EXPECT_EQ(audio->currentSong, 0);
    EXPECT_EQ(audio->songLabel.text, Upper(SDL_GetError())) << "the mixer's text for the folder";
    EXPECT_FALSE(audio->songLabel.text.empty());
    for (int i = 0; i < 6; ++i) audio->Update(16);  // each entry has failed once

    size_t before = OpenFiles().size();
    for (int i = 0; i < 600; ++i) {
        ASSERT_TRUE(audio->nextSongRequested) << "update " << i;
        audio->Update(16);
        ASSERT_EQ(audio->music, nullptr);
    }
    EXPECT_EQ(OpenFiles().size(), before);
    EXPECT_EQ(audio->musicFile, nullptr);
    EXPECT_EQ(audio->songLabel.text, Upper(SDL_GetError()));
    EXPECT_TRUE(audio->songLabel.visible);
}

// A song streams from its file while it plays, so the file stays open, and is read on, until the
// song is freed, and not a moment longer.
TEST_F(AudioMusicTest, APlayingSongReadsItsFileUntilTheSongIsFreed) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("first.wav", "A", "SONG", 3000), Song("second.wav", "B", "SONG", 3000)});
    audio->currentSong = 1;
    audio->PlayNextSong();
    ASSERT_NE(audio->music, nullptr);
    EXPECT_EQ(audio->songLabel.text, "SONG - A");
    long start = OffsetOfOpenFile("/audio/first.wav");
    ASSERT_GE(start, 0) << "the song's file is not open";
    EXPECT_TRUE(WaitFor([start] { return OffsetOfOpenFile("/audio/first.wav") > start; }))
        << "the mixer does not read on from the file";
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio->nextSongRequested = true;
    audio->Update(16);
    EXPECT_EQ(audio->currentSong, 1);
    EXPECT_EQ(OffsetOfOpenFile("/audio/first.wav"), -1) << "the old song's file stayed open";
    EXPECT_GE(OffsetOfOpenFile("/audio/second.wav"), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio->Close();
    EXPECT_EQ(OffsetOfOpenFile("/audio/second.wav"), -1);
    EXPECT_EQ(audio->musicFile, nullptr);
}
