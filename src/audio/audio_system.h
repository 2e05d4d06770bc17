// The process-wide sound service: sampled effects on eight mixer channels, panned toward the
// listener every frame, the music playlist with its caption, and both volumes.
#ifndef ROTORFRONT_AUDIO_AUDIO_SYSTEM_H
#define ROTORFRONT_AUDIO_AUDIO_SYSTEM_H

#include <SDL_mixer.h>

#include <atomic>
#include <vector>

#include "audio/audio_event.h"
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
    // What a channel's position effect was last set to; -1 while it must be set afresh.
    struct cChannelPan {
        int left = -1, right = -1, distance = -1;
    };

    cAudioSystem();
    // Takes the event; -1 (and the event deleted) when no sound could be started.
    int Play(cAudioEvent* event, int group, int variant);
    void UpdateSongLabel(int dt);
    void FreeMusic();
    // Sets the channel's position effect if its sound still plays; answers whether it did.
    bool SetPositionWhilePlaying(int channel, const cChannelPan& pan);

    cChannelPan channelPans[ChannelCount];
};

void AudioChannelFinishedHook(int channel);
void AudioMusicFinishedHook();

#endif
