#include "frame/platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/input.h"

namespace {

#ifndef ROTORFRONT_HANDHELD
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
    {SDLK_KP_EQUALS, PadVolumeUp}, {SDLK_MINUS, PadVolumeDown}, {SDLK_KP_MINUS, PadVolumeDown},
    {SDLK_RETURN, PadSelect}, {SDLK_KP_ENTER, PadSelect},
};

int ScaleFromEnvironment() {
    const char* text = std::getenv("ROTORFRONT_SCALE");
    if (!text) return DefaultWindowScale;
    int scale = PlatformParseScale(text);
    if (scale == 0) {
        std::fprintf(stderr, "ROTORFRONT_SCALE=\"%s\" is not a whole number from 1 to %d; the window scale is %d\n",
                     text, MaxWindowScale, DefaultWindowScale);
        return DefaultWindowScale;
    }
    return scale;
}
#endif

}  // namespace

int PlatformParseScale(const char* text) {
    if (!text || std::strlen(text) != 1 || text[0] < '1' || text[0] > '0' + MaxWindowScale) return 0;
    return text[0] - '0';
}

#ifndef ROTORFRONT_HANDHELD
int PlatformKeyToButton(SDLKey key) {
    for (const KeyBinding& b : kKeyBindings) {
        if (b.key == key) return b.button;
    }
    return -1;
}
#else
int PlatformKeyToButton(SDLKey) { return -1; }
#endif

bool PlatformEventToButton(const SDL_Event& event, int* button, bool* down) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    int n = PlatformKeyToButton(event.key.keysym.sym);
    if (n < 0) return false;
    *button = n;
    *down = event.type == SDL_KEYDOWN;
    return true;
}

// Once per frame over the whole window: each source row is widened once and the widened row
// copied down for the remaining rows of its block.
void PlatformBlitScaled(SDL_Surface* from, SDL_Surface* to, int scale) {
    if (scale < 1 || from->format->BytesPerPixel != 2 || to->format->BytesPerPixel != 2) return;
    if (from->w * scale > to->w || from->h * scale > to->h) return;
    if (SDL_MUSTLOCK(to) && SDL_LockSurface(to) != 0) return;
    const int w = from->w;
    const size_t rowBytes = static_cast<size_t>(w * scale) * sizeof(Uint16);
    for (int y = 0; y < from->h; ++y) {
        const Uint16* src = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
        Uint8* first = static_cast<Uint8*>(to->pixels) + y * scale * to->pitch;
        Uint16* dst = reinterpret_cast<Uint16*>(first);
        for (int x = 0; x < w; ++x) {
            const Uint16 p = src[x];
            for (int i = 0; i < scale; ++i) *dst++ = p;
        }
        for (int i = 1; i < scale; ++i) std::memcpy(first + i * to->pitch, first, rowBytes);
    }
    if (SDL_MUSTLOCK(to)) SDL_UnlockSurface(to);
}

void PlatformHandBack() {
    if (chdir("/usr/gp2x") != 0) {
        // The launcher is tried all the same.
    }
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cPlatform* cPlatform::Instance() {
    static cPlatform* instance = nullptr;
    if (!instance) instance = new cPlatform();
    return instance;
}

cPlatform::cPlatform() : scale(1), window(nullptr), canvas(nullptr), paced(false), clock(), pacer(&clock) {}

SDL_Surface* cPlatform::OpenScreen() {
    CloseScreen();
#ifdef ROTORFRONT_HANDHELD
    scale = 1;
#else
    scale = ScaleFromEnvironment();
#endif
    window = SDL_SetVideoMode(ScreenWidth * scale, ScreenHeight * scale, ScreenDepth, 0);
    if (!window) return nullptr;
#ifndef ROTORFRONT_HANDHELD
    SDL_WM_SetCaption("Rotorfront", "Rotorfront");
#endif
    if (scale == 1) return window;
    const SDL_PixelFormat* f = window->format;
    canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, ScreenDepth, f->Rmask, f->Gmask, f->Bmask,
                                  f->Amask);
    return canvas;
}

// The handheld's own flip waits for vertical blank; a desktop one returns at once, so the wait
// for the tick comes first and the frame is shown on it, however long the frame took to draw.
void cPlatform::Flip(SDL_Surface* screen) {
    SDL_Surface* shown = screen;
    if (canvas && screen == canvas && window) {
        PlatformBlitScaled(canvas, window, scale);
        shown = window;
    }
    if (paced) pacer.Wait();
    SDL_Flip(shown);
}

void cPlatform::PaceFlips() {
#ifndef ROTORFRONT_HANDHELD
    paced = true;
#endif
}

void cPlatform::CloseScreen() {
    if (canvas) SDL_FreeSurface(canvas);
    canvas = nullptr;
    window = nullptr;
}
