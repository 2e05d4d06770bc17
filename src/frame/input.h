// The pad as one word of held buttons, plus the quit request. Users do their own edge
// detection and repeat timing with latches of their own.
#ifndef ROTORFRONT_FRAME_INPUT_H
#define ROTORFRONT_FRAME_INPUT_H

#include <SDL.h>

#include <cstdint>

enum PadButton {
    PadUp = 0,
    PadUpLeft = 1,
    PadLeft = 2,
    PadDownLeft = 3,
    PadDown = 4,
    PadDownRight = 5,
    PadRight = 6,
    PadUpRight = 7,
    // The pad's buttons, named for what they do in battle; some do something else in the
    // menus or, with the purchase shift held, buy (the aliases name those uses).
    PadPause = 8,
    PadNextSong = 9,
    PadBuyLife = 9,
    PadTurn = 10,
    PadBuyEngineers = 10,
    PadShift = 11,  // the purchase shift
    PadBomb = 12,
    PadBuyTank = 12,
    PadRocket = 13,
    PadBuyTruck = 13,
    PadDrop = 14,
    PadBuyInfantry = 14,
    PadGun = 15,
    PadBuyVan = 15,
    PadBack = 15,  // in the menus
    PadVolumeUp = 16,
    PadVolumeDown = 17,
    PadSelect = 18,    // in the menus and the pause menu
    PadBuyBatch = 18,  // with the shift, in the diagnostic build
    PadButtonCount = 19,
};

// A held button acts on the press and again after this long, wherever it repeats.
const int ButtonRepeatMs = 200;

class cInput {
public:
    static cInput* Instance();

    int Init();
    void Poll();
    int IsButtonDown(int n) const;
    void SetButton(int n);
    void ClearButton(int n);
    int Shutdown();

    uint32_t buttons;
    bool quitRequested;
    SDL_Joystick* joystick;

private:
    cInput();
};

#endif
