// The application record: start-up, the main loop and shut-down.
#ifndef ROTORFRONT_FRAME_APP_H
#define ROTORFRONT_FRAME_APP_H

#include <SDL.h>

#include <cstdint>

#include "battle/world/battle.h"
#include "frame/input.h"
#include "frontend/frontend.h"

class cLabel;

class cApp {
public:
    cApp();
    ~cApp();

    int Init();
    int Run();
    int Shutdown();
    int32_t Tick();

    // One pass of the main loop after the buttons were polled, given its frame time.
    // Returns true when the loop is to end. The loop itself adds only polling and the clock.
    bool Pass(int dt);
    void BeginLoop();  // what the loop does before its first pass
    void EndLoop();    // and after its last

    int inBattle;
    cBattle battle;
    cFrontend frontend;
    SDL_Surface* screen;  // the 320x240 surface the game draws on (the platform owns it)
    uint32_t lastTicks;
    // The global buttons' latches, and the time since each last acted.
    cPressLatch volumeKeyLatch;
    int32_t volumeKeyTime;
    cPressLatch songKeyLatch;
    int32_t songKeyTime;
#ifdef ROTORFRONT_DIAG
    cLabel* fpsLabel;
#endif

private:
    void VolumeRule(int dt);
    void NextSongRule(int dt);
    bool quit;
};

#endif
