// The definition of a library function that comes after this program's own stand-in for it, for
// the stand-ins that pass calls on (held_audio_device.cpp, held_audio_lock.cpp).
#ifndef ROTORFRONT_TESTS_SUPPORT_NEXT_DEFINITION_H
#define ROTORFRONT_TESTS_SUPPORT_NEXT_DEFINITION_H

#include <dlfcn.h>

template <typename Function>
Function NextDefinition(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

#endif
