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
    PadButtonCount = 19,
};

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
