// An opened-and-closed audio system over SDL's dummy audio driver, whose mixer thread plays in
// real time, so effects and songs end by themselves as they do in the game.
#ifndef ROTORFRONT_TESTS_AUDIO_FIXTURE_H
#define ROTORFRONT_TESTS_AUDIO_FIXTURE_H

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/audio_system.h"
#include "battle/world/battle.h"
#include "frame/settings.h"
#include "support/sdl_fixture.h"

class cAudioTest : public cSdlTest {
protected:
    void SetUp() override {
        cSdlTest::SetUp();
        WriteAllSounds();
        // The audio system outlives a test when several run in one process.
        audio = cAudioSystem::Instance();
        audio->nextSongRequested = false;
        audio->currentSong = 0;
        audio->songLabel.SetText("");
        audio->songLabel.visible = false;
        audio->songLabelTime = 0;
    }

    void TearDown() override {
        cBattle::Instance()->active = false;
        // The next test's Open must not start a song from this test's folder. As in the game, the
        // settings are first made by an open mixer.
        if (Mix_QuerySpec(nullptr, nullptr, nullptr)) SetPlaylist({});
        audio->Close();  // before the folder goes: a loaded song keeps its file open
        cSdlTest::TearDown();
    }

    // Songs are WAV tones; the mixer streams them like any other song.
    static cSong Song(const std::string& file, const std::string& band, const std::string& title, int ms) {
        WriteWav("audio/" + file, ms);
        return cSong{file, band, title};
    }

    // The settings are process-wide and read their files only once, so tests hand them the
    // playlist directly instead of through "songs.opt".
    static void SetPlaylist(const std::vector<cSong>& songs) {
        cSettings* settings = cSettings::Instance();
        settings->songs = songs;
        settings->songCount = static_cast<int>(songs.size());
    }

    size_t QueuedChannels() const {
        SDL_LockAudio();
        size_t n = audio->finishedChannels.size();
        SDL_UnlockAudio();
        return n;
    }

    // Waits for the mixer thread, a bounded while: never an assertion about how long it took.
    template <typename Done>
    static bool WaitFor(Done done, Uint32 maxMs = 3000) {
        Uint32 start = SDL_GetTicks();
        while (!done()) {
            if (SDL_GetTicks() - start > maxMs) return false;
            SDL_Delay(2);
        }
        return true;
    }

    int BusyChannels() const {
        int n = 0;
        for (cAudioEvent* e : audio->channelEvents) n += e ? 1 : 0;
        return n;
    }

    cAudioSystem* audio = nullptr;
};

#endif
