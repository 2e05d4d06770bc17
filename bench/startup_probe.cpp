// Preloaded into the game and into the trivial program by the battle benchmark's start-up
// comparison: the first flip, which is the first menu frame in the game, is shown and reported
// on the descriptor named by ROTORFRONT_FIRST_FRAME_FD, and the process ends there.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int SDL_Flip(SDL_Surface* screen) {
    using Flip = int (*)(SDL_Surface*);
    static Flip real = reinterpret_cast<Flip>(dlsym(RTLD_NEXT, "SDL_Flip"));
    int r = real ? real(screen) : -1;
    if (const char* fd = std::getenv("ROTORFRONT_FIRST_FRAME_FD")) {
        char done = 1;
        if (write(std::atoi(fd), &done, 1) != 1) _exit(1);
        _exit(0);
    }
    return r;
}
