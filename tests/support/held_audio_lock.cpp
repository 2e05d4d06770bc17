/*
 * Counts nested holds of SDL's audio lock while a held device is open. When the outermost hold is
 * let go, it runs the callback set by OnHeldAudioLockLetGo. Every lock and unlock still goes on to
 * SDL.
 */
#include "support/held_audio_lock.h"

#include <SDL.h>

#include <utility>

#include "support/held_audio_device.h"
#include "support/next_definition.h"

namespace {

int depth = 0;  // the holds of the lock on a held device
std::function<void()> onLetGo;

}  // namespace

void OnHeldAudioLockLetGo(std::function<void()> letGo) { onLetGo = std::move(letGo); }

extern "C" {

void SDL_LockAudio(void) {
    // Looked up once, on the first call.
    static void (*next)(void) = NextDefinition<void (*)(void)>("SDL_LockAudio");
    if (HeldAudioDeviceOpen()) ++depth;
    next();
}

void SDL_UnlockAudio(void) {
    static void (*next)(void) = NextDefinition<void (*)(void)>("SDL_UnlockAudio");
    next();
    if (!HeldAudioDeviceOpen() || depth == 0 || --depth > 0 || !onLetGo) return;
    // The depth is raised around the callback. A lock and unlock pair inside it then never reaches
    // zero, so the callback does not run again.
    ++depth;
    onLetGo();
    --depth;
}

}  // extern "C"
