// The audio lock over a held device. SDL's audio thread mixes a buffer whenever it gets the lock,
// so a buffer can come between any two holds of it on the main thread. Over a held device no
// thread mixes; a test that must see what such a buffer would hold has one mixed at each of those
// moments: while a held device is open, `letGo` runs each time the lock is let go altogether
// (the outermost SDL_UnlockAudio), with the lock counted as held, as the audio thread holds it.
//
// It stands in for SDL_LockAudio and SDL_UnlockAudio as held_audio_device.h does for the opening,
// and passes every call on to SDL.
#ifndef ROTORFRONT_TESTS_SUPPORT_HELD_AUDIO_LOCK_H
#define ROTORFRONT_TESTS_SUPPORT_HELD_AUDIO_LOCK_H

#include <functional>

// An empty function runs nothing.
void OnHeldAudioLockLetGo(std::function<void()> letGo);

#endif
