#include "frame/platform.h"

#include "frame/input.h"

#include <unistd.h>

namespace {

struct KeyBinding {
    SDLKey key;
    int button;
};

// One table for the whole game; the README lists it for players.
const KeyBinding kKeyBindings[] = {
    {SDLK_UP, PadUp},         {SDLK_KP7, PadUpLeft},      {SDLK_LEFT, PadLeft},       {SDLK_KP1, PadDownLeft},
    {SDLK_DOWN, PadDown},     {SDLK_KP3, PadDownRight},   {SDLK_RIGHT, PadRight},     {SDLK_KP9, PadUpRight},
    {SDLK_KP8, PadUp},        {SDLK_KP4, PadLeft},        {SDLK_KP2, PadDown},        {SDLK_KP6, PadRight},
    {SDLK_p, PadPause},       {SDLK_n, PadNextSong},      {SDLK_t, PadTurn},          {SDLK_LSHIFT, PadShift},
    {SDLK_b, PadBomb},        {SDLK_r, PadRocket},        {SDLK_d, PadDrop},          {SDLK_SPACE, PadGun},
    {SDLK_ESCAPE, PadBack},   {SDLK_PLUS, PadVolumeUp},   {SDLK_EQUALS, PadVolumeUp}, {SDLK_KP_PLUS, PadVolumeUp},
    {SDLK_MINUS, PadVolumeDown}, {SDLK_KP_MINUS, PadVolumeDown}, {SDLK_RETURN, PadSelect}, {SDLK_KP_ENTER, PadSelect},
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
