#include "support/held_audio_lock.h"

#include <SDL.h>
#include <dlfcn.h>

#include <utility>

#include "support/held_audio_device.h"

namespace {

int depth = 0;  // the holds of the lock on a held device
std::function<void()> onLetGo;

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void OnHeldAudioLockLetGo(std::function<void()> letGo) { onLetGo = std::move(letGo); }

extern "C" {

void SDL_LockAudio(void) {
    static void (*next)(void) = Next<void (*)(void)>("SDL_LockAudio");
    if (HeldAudioDeviceOpen()) ++depth;
    next();
}

void SDL_UnlockAudio(void) {
    static void (*next)(void) = Next<void (*)(void)>("SDL_UnlockAudio");
    next();
    if (!HeldAudioDeviceOpen() || depth == 0 || --depth > 0 || !onLetGo) return;
    ++depth;
    onLetGo();
    --depth;
}

}  // extern "C"
