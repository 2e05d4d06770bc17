/*
 * Checks the music side of the audio system against the real mixer thread. The cases are the
 * playlist order after a random start, the caption's text, placement and timeout, a one-song
 * playlist looping, a song that fails to load, a song ending just as another is started, and an
 * empty playlist. Each test opens the shared audio system, hands it a playlist of generated WAV
 * tones and drives it through PlayNextSong and Update. Meanwhile the song-end hook on the mixer
 * thread asks for the next song through nextSongRequested.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "audio_fixture.h"
#include "frame/numeric.h"

using AudioMusicTest = cAudioTest;

namespace {
std::string Upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}
}  // namespace

TEST_F(AudioMusicTest, PlaylistStartsAfterARandomEntryAndThenKeepsFileOrder) {
    ASSERT_EQ(audio->Open(), 0);
    SetPlaylist({Song("a.wav", "A", "SONG", 3000), Song("b.wav", "B", "SONG", 3000), Song("c.wav", "C", "SONG", 3000)});
    // Opened only so the settings exist before the playlist is set, then closed so that each seed
    // below starts from its own Open.
    audio->Close();

    std::set<int> firstSongs;
    for (unsigned seed = 1; seed <= 40 && firstSongs.size() < 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Seeding twice with one seed lets the test draw the same number Open then draws. The
        // first song is the entry after it, so an r of 2 starts at A.
        std::srand(seed);
        int r = RandomInt(3);
        std::srand(seed);
        ASSERT_EQ(audio->Open(), 0);
        const char* captions[] = {"SONG - A", "SONG - B", "SONG - C"};
        // Four steps over three songs: the fourth comes back to the first, so the wrap is checked
        // too.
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
    // A 5000 ms caption has 0 ms left after exactly 5000 ms and stays visible; one more
    // millisecond hides it.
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
    // Cleared so the checks after the next Update can only pass if the song really started again.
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
        // From entry 1 the next song is entry 0, the file that was never written.
        audio->currentSong = 1;
        audio->PlayNextSong();
        // Read at once, before later SDL calls can replace the message.
        std::string error = SDL_GetError();
        EXPECT_EQ(audio->currentSong, 0);
        EXPECT_EQ(audio->music, nullptr);
        EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
        EXPECT_EQ(audio->songLabel.text, Upper(error));
        EXPECT_TRUE(audio->songLabel.visible);
        EXPECT_EQ(audio->songLabelTime, 5000);
        EXPECT_FALSE(battle->messageLabel.visible);
        // The failure requests the next entry itself, so the following Update tries good.wav.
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
    // The main thread waits until the helper holds the lock, so the halt inside Update has to
    // block until the stale report is made.
    bool helperLocked = WaitFor([&locked] { return locked.load(); });
    audio->nextSongRequested = true;  // the next-song button
    audio->Update(16);
    // Joined before any assertion, so a failing check cannot leave a joinable thread to be
    // destroyed.
    mixer.join();
    ASSERT_TRUE(helperLocked);

    EXPECT_EQ(audio->currentSong, 1);
    EXPECT_FALSE(audio->nextSongRequested);
    // A stale report left in the flag would make this Update advance to entry 2.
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
