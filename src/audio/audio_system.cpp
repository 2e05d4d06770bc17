#include "audio/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "audio/audio_volume.h"
#include "battle/world/battle.h"
#include "frame/numeric.h"
#include "frame/settings.h"

namespace {
struct SampleFile {
    int group;
    const char* path;
};

// Load order matters: a group's variants are numbered in this order. The click is loaded twice
// so that cursor up and cursor down each own a chunk.
const SampleFile kSampleFiles[] = {
    {SoundCursorDown, "audio/click.wav"},       {SoundCursorUp, "audio/click.wav"},
    {SoundValueChange, "audio/beep3.wav"},      {SoundConfirm, "audio/beep.wav"},
    {SoundBack, "audio/beep2.wav"},             {SoundExplosion, "audio/explosion1.wav"},
    {SoundExplosion, "audio/explosion2.wav"},   {SoundExplosion, "audio/explosion3.wav"},
    {SoundRocket, "audio/rocket1.wav"},         {SoundRocket, "audio/rocket2.wav"},
    {SoundGun, "audio/gun2.wav"},               {SoundGun, "audio/gun3.wav"},
    {SoundGun, "audio/gun4.wav"},               {SoundSplat, "audio/splat1.wav"},
    {SoundSplat, "audio/splat2.wav"},           {SoundChopper, "audio/chopper1.wav"},
};

const int kDefaultVolume = 64;
}  // namespace

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cAudioSystem* cAudioSystem::Instance() {
    static cAudioSystem* instance = nullptr;
    if (!instance) instance = new cAudioSystem();
    return instance;
}

cAudioSystem::cAudioSystem()
    : nextSongRequested(false), music(nullptr), musicFile(nullptr), currentSong(0), songLabel(0.0f, 0.0f, LayerOverlay),
      songLabelTime(0) {
    finishedChannels.reserve(ChannelCount);
    drainedChannels.reserve(ChannelCount);
    songLabel.frame = 1;
    songLabel.visible = false;
    songLabel.SetPosition(0.0f, 230.0f);
    for (cAudioEvent*& e : channelEvents) e = nullptr;
    cPoolSet<cOmniPresentAudioEvent, cStationaryAudioEvent>::Reserve();
}

void cAudioSystem::SetSfxVolume(int volume) { Mix_Volume(-1, volume); }

void cAudioSystem::SetMusicVolume(int volume) { Mix_VolumeMusic(volume); }

void AudioSetSfxVolume(int volume) { cAudioSystem::Instance()->SetSfxVolume(volume); }

void AudioSetMusicVolume(int volume) { cAudioSystem::Instance()->SetMusicVolume(volume); }

int cAudioSystem::Open() {
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) != 0) {
        std::printf("Unable to open audio!\n");
        return 1;
    }
    Mix_AllocateChannels(ChannelCount);
    Uint16 format = 0;
    int outputs = 0;
    ownEffect = Mix_QuerySpec(nullptr, &format, &outputs) != 0 && format == AUDIO_S16LSB && outputs == 2;
    if (LoadSamples() != 0) return 1;
    Mix_HookMusicFinished(AudioMusicFinishedHook);
    Mix_ChannelFinished(AudioChannelFinishedHook);
    Mix_VolumeMusic(kDefaultVolume);
    Mix_Volume(-1, kDefaultVolume);
    // The settings are first made here, once the mixer can take the volumes they hold.
    cSettings* settings = cSettings::Instance();
    currentSong = RandomInt(settings->songCount);
    PlayNextSong();
    return 0;
}

int cAudioSystem::Close() {
    Mix_HaltMusic();
    FreeMusic();
    StopAllChannels();
    for (cSampleGroup& group : sampleGroups) group.FreeAll();
    Mix_CloseAudio();
    // The mixer thread is gone, so the halts' reports can simply be dropped.
    finishedChannels.clear();
    return 0;
}

int cAudioSystem::LoadSamples() {
    for (const SampleFile& file : kSampleFiles) {
        if (sampleGroups[file.group].Load(file.path) != 0) return 1;
    }
    return 0;
}

int cAudioSystem::Update(int dt) {
    if (nextSongRequested) PlayNextSong();

    // Halting a channel runs the finished hook, which takes the audio lock: so the queue is only
    // swapped out under the lock, and the channels are stopped once it is released.
    SDL_LockAudio();
    finishedChannels.swap(drainedChannels);
    SDL_UnlockAudio();
    for (int channel : drainedChannels) {
        if (channel >= 0 && channel < ChannelCount) StopChannel(channel);
    }
    drainedChannels.clear();

    for (int channel = 0; channel < ChannelCount; ++channel) UpdateChannel(channel);
    UpdateSongLabel(dt);
    return 0;
}

int cAudioSystem::FindFreeChannel() const {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (!channelEvents[channel]) return channel;
    }
    return -1;
}

int cAudioSystem::PlayOmniPresent(int group, int variant) {
    return Play(new cOmniPresentAudioEvent(), group, variant);
}

int cAudioSystem::PlayStationary(int group, const cVector2& position, int variant) {
    return Play(new cStationaryAudioEvent(position), group, variant);
}

int cAudioSystem::Play(cAudioEvent* event, int group, int variant) {
    int channel = FindFreeChannel();
    if (channel < 0 || group < 0 || group >= SoundGroupCount) {
        delete event;
        return -1;
    }
    const cSampleGroup& samples = sampleGroups[group];
    event->chunk = variant < 0 ? samples.GetRandom() : samples.Get(variant);
    // A slot whose sound never started would get no finished report and stay busy until the
    // end of the battle, so it is given back at once.
    if (!event->chunk || !StartSound(channel, *event)) {
        delete event;
        return -1;
    }
    channelEvents[channel] = event;
    return channel;
}

// Starts the sound at its first levels, so that the first panning is applied at once. With the
// game's effect, the sound, its levels and the effect go in under one hold of the audio lock, so
// that the mixer plays no buffer of it at the channel's previous levels; SDL_mixer drops a
// channel's effects whenever its sound ends, so each new sound is given the effect again.
bool cAudioSystem::StartSound(int channel, const cAudioEvent& event) {
    cChannelLevels& levels = channelLevels[channel];
    int left, right, distance;
    LevelsFor(event, left, right, distance);
    if (!ownEffect) {
        levels.Forget();
        if (Mix_PlayChannelTimed(channel, event.chunk, 0, -1) < 0) return false;
        if (SetPositionWhilePlaying(channel, left, right, distance)) levels.Set(left, right, distance);
        return true;
    }
    SDL_LockAudio();
    levels.Set(left, right, distance);
    bool started = Mix_PlayChannelTimed(channel, event.chunk, 0, -1) >= 0;
    if (started && !levels.registered)
        levels.registered = Mix_RegisterEffect(channel, ApplyChannelLevels, ChannelLevelsRemoved, &levels) != 0;
    if (!started) levels.Forget();
    SDL_UnlockAudio();
    return started;
}

void cAudioSystem::LevelsFor(const cAudioEvent& event, int& left, int& right, int& distance) const {
    cVector2 listener(0.0f, 0.0f);
    cBattle* battle = cBattle::Instance();
    if (battle->active) listener = battle->GetListenerPosition();
    left = static_cast<Uint8>(event.GetLeftVolume(listener));
    right = static_cast<Uint8>(event.GetRightVolume(listener));
    distance = static_cast<Uint8>(event.GetDistance(listener));
}

void cAudioSystem::UpdateChannel(int channel) {
    const cAudioEvent* event = channelEvents[channel];
    if (!event) return;
    int left, right, distance;
    LevelsFor(*event, left, right, distance);
    cChannelLevels& levels = channelLevels[channel];
    if (levels.Holds(left, right, distance)) return;
    if (ownEffect) {
        SDL_LockAudio();
        levels.Set(left, right, distance);
        SDL_UnlockAudio();
    } else if (SetPositionWhilePlaying(channel, left, right, distance)) {
        levels.Set(left, right, distance);
    }
}

// The mixer drops a channel's effects the moment its sound ends, on its own thread; setting them
// again on the ended sound (its report waits for the next update) would only build a new effect
// on the heap.
bool cAudioSystem::SetPositionWhilePlaying(int channel, int left, int right, int distance) {
    SDL_LockAudio();
    bool playing = Mix_Playing(channel) != 0;
    if (playing) {
        Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        Mix_SetDistance(channel, static_cast<Uint8>(distance));
    }
    SDL_UnlockAudio();
    return playing;
}

void cAudioSystem::StopChannel(int channel) {
    // The position effect comes off first: with SDL_mixer's own, 255, 255 and distance 0 take it
    // off; a sound that ended by itself has lost it already. The halt follows under the same hold
    // of the audio lock (it nests): let go in between, the mixer could play a buffer of the sound
    // at full level and centred, a click where a far-off effect is stopped.
    cChannelLevels& levels = channelLevels[channel];
    SDL_LockAudio();
    if (!ownEffect) {
        SetPositionWhilePlaying(channel, 255, 255, 0);
    } else if (levels.registered) {
        Mix_UnregisterEffect(channel, ApplyChannelLevels);
    }
    Mix_HaltChannel(channel);
    // The halt reported this channel as finished; left queued, that report would stop the next
    // effect to take the channel before the following update.
    finishedChannels.erase(std::remove(finishedChannels.begin(), finishedChannels.end(), channel),
                           finishedChannels.end());
    SDL_UnlockAudio();
    levels.Forget();
    delete channelEvents[channel];
    channelEvents[channel] = nullptr;
}

void cAudioSystem::StopAllChannels() {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (channelEvents[channel]) StopChannel(channel);
    }
}

// Runs on the mixer thread with the audio lock held, and on the main thread inside
// Mix_HaltChannel, which holds the same lock.
void AudioChannelFinishedHook(int channel) { cAudioSystem::Instance()->finishedChannels.push_back(channel); }
