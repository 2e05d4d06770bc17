/*
 * Creates an off-screen surface the width of the screen and in its pixel format, and sets the
 * rectangle to cover it from the origin.
 */
#include "battle/world/panel_surface.h"

#include <cstdio>
#include <cstdlib>

#include "frame/display.h"

SDL_Surface* CreatePanelSurface(int height, SDL_Rect& whole) {
    SDL_Surface* screen = cDisplay::Instance()->screen;
    SDL_PixelFormat* f = screen->format;
    SDL_Surface* s = SDL_CreateRGBSurface(0, screen->w, height, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!s) {
        std::fprintf(stderr, "CreateRGBSurface failed: %s\n", SDL_GetError());
        std::exit(1);
    }
    whole.x = 0;
    whole.y = 0;
    // The size is read back from the surface that was made, not from the arguments.
    whole.w = static_cast<Uint16>(s->w);
    whole.h = static_cast<Uint16>(s->h);
    return s;
}
