// Rectangle fills for the many tiny marks the battle draws each frame (falling pixels, missile
// trails, minimap markers). On the game's 16-bit screen they are written straight into the
// pixels, clipped exactly as SDL_FillRect clips; every other surface goes through SDL_FillRect.
// The library's fill costs a few hundred instructions of set-up per call on the handheld, which
// a frame of a thousand splats cannot afford.
#ifndef ROTORFRONT_FRAME_PIXEL_FILL_H
#define ROTORFRONT_FRAME_PIXEL_FILL_H

#include <SDL.h>

// SDL_FillRect(dst, &r, colour), the clipped rectangle left unreported.
void FillRectFast(SDL_Surface* dst, SDL_Rect r, Uint32 colour);

// SDL_FillRect(dst, &r, 0): one memset where the clipped rectangle is the whole surface and its
// rows lie back to back (black is pixel value 0 in every format the game draws on).
void ClearRect(SDL_Surface* dst, SDL_Rect r);

#endif
