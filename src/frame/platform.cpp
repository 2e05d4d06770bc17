#include "frame/platform.h"

#include <unistd.h>

namespace {

struct KeyBinding {
    SDLKey key;
    int button;
};

// One table for the whole game; the README lists it for players.
const KeyBinding kKeyBindings[] = {
    {SDLK_UP, 0},       {SDLK_KP7, 1},         {SDLK_LEFT, 2},   {SDLK_KP1, 3},
    {SDLK_DOWN, 4},     {SDLK_KP3, 5},         {SDLK_RIGHT, 6},  {SDLK_KP9, 7},
    {SDLK_KP8, 0},      {SDLK_KP4, 2},         {SDLK_KP2, 4},    {SDLK_KP6, 6},
    {SDLK_p, 8},        {SDLK_n, 9},           {SDLK_t, 10},     {SDLK_LSHIFT, 11},
    {SDLK_b, 12},       {SDLK_r, 13},          {SDLK_d, 14},     {SDLK_SPACE, 15},
    {SDLK_ESCAPE, 15},  {SDLK_PLUS, 16},       {SDLK_EQUALS, 16}, {SDLK_KP_PLUS, 16},
    {SDLK_MINUS, 17},   {SDLK_KP_MINUS, 17},   {SDLK_RETURN, 18}, {SDLK_KP_ENTER, 18},
};

}  // namespace

int PlatformKeyToButton(SDLKey key) {
    for (const KeyBinding& b : kKeyBindings) {
        if (b.key == key) return b.button;
    }
    return -1;
}

void PlatformFlip(SDL_Surface* screen, bool paced) {
    SDL_Flip(screen);
    if (!paced) return;
    const double period = 1000.0 / 60.0;
    Uint32 now = SDL_GetTicks();
    Uint32 next = static_cast<Uint32>((static_cast<Uint32>(now / period) + 1) * period);
    if (next > now) SDL_Delay(next - now);
}

void PlatformNameWindow() { SDL_WM_SetCaption("Rotorfront", "Rotorfront"); }

void PlatformHandBack() {
    if (chdir("/usr/gp2x") != 0) {
        // The launcher is tried all the same.
    }
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}
