// Stand-ins for what the handheld provides and a desktop lacks. Everything that differs
// between the console and a desktop lives here and nowhere else; the build's ROTORFRONT_TARGET
// option picks the machine (the handheld build defines ROTORFRONT_HANDHELD).
#ifndef ROTORFRONT_FRAME_PLATFORM_H
#define ROTORFRONT_FRAME_PLATFORM_H

#include <SDL.h>

#include "frame/frame_pacer.h"

// The game draws on a surface of this size and depth, whatever the window shows.
const int ScreenWidth = 320;
const int ScreenHeight = 240;
const int ScreenDepth = 16;

// A desktop window shows each of the game's pixels as a square block of this many pixels a side,
// unless ROTORFRONT_SCALE asks for another; the handheld's panel shows them one to one.
const int DefaultWindowScale = 2;
const int MaxWindowScale = 4;

// The scale a ROTORFRONT_SCALE value asks for: 1 to MaxWindowScale, or 0 when it is not one of
// those whole numbers.
int PlatformParseScale(const char* text);

// The keyboard in place of the pad: the pad button a key stands for, or -1. The handheld build
// has the pad alone and answers -1 for every key.
int PlatformKeyToButton(SDLKey key);

// Whether an event other than the joystick's presses or releases a pad button, and which.
bool PlatformEventToButton(const SDL_Event& event, int* button, bool* down);

// Copies `from` into the top left of `to`, each pixel as a scale x scale block; both 16-bit.
void PlatformBlitScaled(SDL_Surface* from, SDL_Surface* to, int scale);

// Hands the console back to the launcher; returns only when that fails.
void PlatformHandBack();

// The window and the flip.
class cPlatform {
public:
    static cPlatform* Instance();

    // Sets the video mode and prepares the window; returns the ScreenWidth x ScreenHeight 16-bit
    // surface the game draws on, or null (SDL_GetError tells why).
    SDL_Surface* OpenScreen();
    // Shows the game's surface: scaled into the window where it is not the window itself, and,
    // once PaceFlips was called, on the next 1/60 s tick.
    void Flip(SDL_Surface* screen);
    // The running program's pacing, in place of the handheld's wait for vertical blank. Tests that
    // render directly never call it.
    void PaceFlips();
    // Frees what OpenScreen made; before SDL_Quit, which frees the window itself.
    void CloseScreen();

    int scale;
    SDL_Surface* window;  // the video surface; not owned
    SDL_Surface* canvas;  // what the game draws on when the window is scaled; owned
    bool paced;
    cSystemClock clock;
    cFramePacer pacer;

private:
    cPlatform();
};

#endif
