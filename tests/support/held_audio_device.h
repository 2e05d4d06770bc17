// An audio device that the program holds itself, so that the mixer's callback runs where and when
// the program says: while holding, SDL_OpenAudio (as SDL_mixer calls it) opens no device and
// keeps the callback, and MixHeldAudio runs it over a buffer as SDL's audio thread would. No
// thread of the library's then mixes, so what the mixer computes can be compared sample by
// sample, and counted instruction by instruction. Not holding, every call goes on to SDL.
//
// It works by standing in for SDL_OpenAudio, SDL_CloseAudio and SDL_PauseAudio: the program that
// compiles this file in (a test binary, the battle benchmark) defines them, and the dynamic linker
// hands SDL_mixer those definitions before SDL's own.
#ifndef ROTORFRONT_TESTS_SUPPORT_HELD_AUDIO_DEVICE_H
#define ROTORFRONT_TESTS_SUPPORT_HELD_AUDIO_DEVICE_H

#include <SDL.h>

// Whether a device opened from now on is held; a device already open stays as it is. A format
// and a channel count other than 0 are what the held device answers it obtained, in place of
// what was asked for, as a real driver may.
void HoldAudioDevice(bool hold, Uint16 format = 0, int channels = 0);
// True while a held device is open.
bool HeldAudioDeviceOpen();
// The bytes of one buffer of the held device (its samples times channels times sample size).
int HeldAudioBufferBytes();
// Runs the held device's callback over `stream`, `length` bytes of silence first, as SDL 1.2's
// audio thread does; false when none is open.
bool MixHeldAudio(Uint8* stream, int length);

#endif
