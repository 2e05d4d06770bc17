// The off-screen strips of the minimap and the head-up display, made when a battle starts.
#ifndef ROTORFRONT_BATTLE_WORLD_PANEL_SURFACE_H
#define ROTORFRONT_BATTLE_WORLD_PANEL_SURFACE_H

#include <SDL.h>

// A software surface as wide as the screen, in its pixel format, and its whole rectangle. A
// battle cannot be shown without it, so when it cannot be made the program ends at once, with
// the video library's reason, and exit status 1.
SDL_Surface* CreatePanelSurface(int height, SDL_Rect& whole);

#endif
