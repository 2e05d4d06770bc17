#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "audio/audio_system.h"
#include "audio/wav_header.h"
#include "battle/world/battle.h"
#include "frame/settings.h"

namespace {
const int kCaptionMs = 5000;
const int kSongHeaderBytes = 4096;  // room for the chunks before a song's sound data

// Other formats are the mixer's to judge; a RIFF file must pass the game's own check first.
bool SongIsSafeToLoad(SDL_RWops* file) {
    uint8_t head[kSongHeaderBytes];
    int held = SDL_RWread(file, head, 1, kSongHeaderBytes);
    int size = SDL_RWseek(file, 0, RW_SEEK_END);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    if (held < 4 || std::memcmp(head, "RIFF", 4) != 0) return true;
    return size >= held && WavSongHeaderIsPlayable(head, static_cast<size_t>(held), static_cast<size_t>(size));
}
}  // namespace

void cAudioSystem::PlayNextSong() {
    cSettings* settings = cSettings::Instance();
    if (settings->songCount <= 0) {
        nextSongRequested = false;
        return;
    }
    Mix_HaltMusic();
    // Cleared only now: a song that ended by itself before the halt has already set the flag,
    // and clearing it earlier would let that stale request skip the song started below.
    nextSongRequested = false;
    FreeMusic();
    currentSong = (currentSong + 1) % settings->songCount;
    // The count and the list agree once the settings are read; a mismatch must not index past it.
    if (currentSong < 0 || currentSong >= static_cast<int>(settings->songs.size())) currentSong = 0;
    const cSong& song = settings->songs[static_cast<size_t>(currentSong)];
    std::string path = "audio/" + song.file;
    std::string caption = song.text3 + " - " + song.text2;

    // Mix_LoadMUS leaves its file open whenever it cannot read the first 12 bytes (an empty
    // file, a folder such as "audio/" for an empty name), and a failed entry is retried on
    // every update: the game ran out of descriptors. Mix_LoadMUS_RW never closes the stream,
    // loaded or not, so the file is opened and closed here, and only here.
    musicFile = SDL_RWFromFile(path.c_str(), "rb");
    if (musicFile && !SongIsSafeToLoad(musicFile)) {
        SDL_RWclose(musicFile);
        musicFile = nullptr;
        SDL_SetError("Unplayable WAV song");
    }
    if (musicFile) {
        music = Mix_LoadMUS_RW(musicFile);
        if (!music) {
            SDL_RWclose(musicFile);
            musicFile = nullptr;
        }
    }
    if (music) {
        Mix_PlayMusic(music, 0);
        cBattle* battle = cBattle::Instance();
        if (battle->active) {
            battle->ShowMessage(caption.c_str(), true, kCaptionMs);
        } else {
            songLabelTime = kCaptionMs;
            songLabel.SetText(caption);
            songLabel.visible = true;
        }
        return;
    }
    // The error goes on the song label even in a battle; the next entry is tried next update.
    songLabelTime = kCaptionMs;
    nextSongRequested = true;
    songLabel.SetText(SDL_GetError());
    songLabel.visible = true;
}

void cAudioSystem::FreeMusic() {
    if (music) {
        Mix_FreeMusic(music);
        music = nullptr;
    }
    // Only once the song is freed: it reads from the file until then.
    if (musicFile) {
        SDL_RWclose(musicFile);
        musicFile = nullptr;
    }
}

void cAudioSystem::UpdateSongLabel(int dt) {
    if (!songLabel.visible) return;
    songLabelTime -= dt;
    if (songLabelTime < 0) songLabel.visible = false;
}

// Runs on the mixer thread when a song ends by itself; halting the music does not call it.
void AudioMusicFinishedHook() { cAudioSystem::Instance()->nextSongRequested = true; }
