// The two mixer volumes, for code outside the audio system that only sets them.
#ifndef ROTORFRONT_AUDIO_AUDIO_VOLUME_H
#define ROTORFRONT_AUDIO_AUDIO_VOLUME_H

// 0 to 128, the mixer's own scale.
void AudioSetSfxVolume(int volume);
void AudioSetMusicVolume(int volume);

#endif
