// Rectangle fills for the many tiny marks the battle draws each frame (falling pixels, missile
// trails, minimap markers) and the clears. On a 16-bit surface, the game's own, they are written
// straight into the pixels, clipped exactly as SDL_FillRect clips; every other surface goes
// through SDL_FillRect. The library's fill costs a few hundred instructions of set-up per call on
// the handheld, which a frame of a thousand splats cannot afford.
//
// A surface that must be locked before its pixels are written, as a display driver may hand out
// its screen, is locked by the first fill and stays locked for the fills after it, so that a run
// of a thousand splats takes one lock. A blit refuses a locked surface, so the game blits through
// BlitOnto, and the display lets go before the flip. The game holds no lock of its own on a
// surface it draws on, so a lock found there is the fills'.
#ifndef ROTORFRONT_FRAME_PIXEL_FILL_H
#define ROTORFRONT_FRAME_PIXEL_FILL_H

#include <SDL.h>

// SDL_FillRect(dst, &r, colour), the clipped rectangle left unreported.
void FillRect(SDL_Surface* dst, SDL_Rect r, Uint32 colour);

// FillRect of the 1x1 rectangle at (x, y), which must fit the rectangle's 16-bit fields: the
// falling pixels and trails, hundreds a frame.
void FillPixel(SDL_Surface* dst, int x, int y, Uint32 colour);

// The whole surface black, as SDL_FillRect(dst, nullptr, 0) leaves it (black is pixel value 0 in
// every format the game draws on).
void ClearSurface(SDL_Surface* dst);

// Lets go of the lock the fills took on dst, if they took one.
inline void EndFills(SDL_Surface* dst) {
    if (dst && SDL_MUSTLOCK(dst) && dst->locked) SDL_UnlockSurface(dst);
}

// SDL_BlitSurface, once the fills have let go of both surfaces.
inline int BlitOnto(SDL_Surface* src, SDL_Rect* from, SDL_Surface* dst, SDL_Rect* to) {
    EndFills(src);
    EndFills(dst);
    return SDL_UpperBlit(src, from, dst, to);
}

#endif
