// Stand-ins for what the handheld provides and a desktop lacks. Everything that differs
// between the console and a desktop lives here and nowhere else.
#ifndef ROTORFRONT_FRAME_PLATFORM_H
#define ROTORFRONT_FRAME_PLATFORM_H

#include <SDL.h>

// The keyboard in place of the pad: the pad button a key stands for, or -1.
int PlatformKeyToButton(SDLKey key);

// The handheld's flip waits for vertical blank, which paces the uncapped main loop at the
// panel's rate. A desktop flip returns at once, so when paced we wait for the next 1/60 s.
void PlatformFlip(SDL_Surface* screen, bool paced);

// A desktop window gets the game's name; the handheld has no window to name.
void PlatformNameWindow();

// Hands the console back to the launcher; returns only when that fails.
void PlatformHandBack();

#endif
