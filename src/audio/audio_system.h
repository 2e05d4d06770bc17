// The process-wide sound service: sampled effects on eight mixer channels, panned toward the
// listener every frame, the music playlist with its caption, and both volumes.
#ifndef ROTORFRONT_AUDIO_AUDIO_SYSTEM_H
#define ROTORFRONT_AUDIO_AUDIO_SYSTEM_H

#include <SDL_mixer.h>

#include <atomic>
#include <vector>

#include "audio/audio_event.h"
#include "audio/channel_levels.h"
#include "audio/sample_group.h"
#include "frame/label.h"

enum SoundGroup {
    SoundCursorDown = 0,
    SoundCursorUp,
    SoundValueChange,
    SoundConfirm,
    SoundBack,
    SoundExplosion,
    SoundRocket,
    SoundGun,
    SoundSplat,
    SoundChopper,
    SoundGroupCount,
};

class cAudioSystem {
public:
    static constexpr int ChannelCount = 8;

    static cAudioSystem* Instance();

    int Open();
    int Close();
    int Update(int dt);
    // The channel 0 to 7, or -1 when every channel is busy or no sound could be started.
    int PlayOmniPresent(int group, int variant);
    int PlayStationary(int group, const cVector2& position, int variant);
    void StopChannel(int channel);
    void StopAllChannels();
    void SetSfxVolume(int volume);
    void SetMusicVolume(int volume);
    int FindFreeChannel() const;
    void UpdateChannel(int channel);
    int LoadSamples();
    void PlayNextSong();
    // The levels the channel's sound now plays at (-1 each while no sound is started there).
    const cChannelLevels& ChannelLevels(int channel) const { return channelLevels[channel]; }

    cSampleGroup sampleGroups[SoundGroupCount];
    cAudioEvent* channelEvents[ChannelCount];
    std::vector<int> finishedChannels;  // only under SDL_LockAudio: the mixer thread appends
    std::vector<int> drainedChannels;   // main thread: the queue swapped out for stopping
    std::atomic<bool> nextSongRequested;
    Mix_Music* music;
    SDL_RWops* musicFile;  // the file the song streams from while it plays; owned
    int currentSong;
    cLabel songLabel;
    int songLabelTime;

private:
    cAudioSystem();
    // Takes the event; -1 (and the event deleted) when no sound could be started.
    int Play(cAudioEvent* event, int group, int variant);
    bool StartSound(int channel, const cAudioEvent& event);
    void LevelsFor(const cAudioEvent& event, int& left, int& right, int& distance) const;
    void UpdateSongLabel(int dt);
    void FreeMusic();
    // SDL_mixer's own position effect, for a device that does not take the game's format: sets it
    // if the channel's sound still plays, and answers whether it did.
    bool SetPositionWhilePlaying(int channel, int left, int right, int distance);

    cChannelLevels channelLevels[ChannelCount];
    // The game's integer effect works on the format it asks the device for (stereo, signed 16-bit
    // little-endian); any other leaves positioning to SDL_mixer, as before.
    bool ownEffect = false;
};

void AudioChannelFinishedHook(int channel);
void AudioMusicFinishedHook();

#endif
