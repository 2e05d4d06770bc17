// The pad as one word of held buttons, plus the quit request, and the press latch and repeat
// timer with which its users turn held buttons into presses and repeats.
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

// The pad reports held buttons only. A control that acts once per press (or on the release)
// keeps one of these per button and tests it once a frame; `{}` starts it with the button up.
struct cPressLatch {
    // True on the first test that finds the button down after one that found it up.
    bool Pressed(bool down) {
        bool press = down && !held;
        held = down;
        return press;
    }
    // True on the first test that finds the button up after one that found it down.
    bool Released(bool down) {
        bool release = held && !down;
        held = down;
        return release;
    }
    // The next test that finds the button down counts as a press, though it was never let go.
    void Rearm() { held = false; }

    bool held = false;  // the button was down at the last test
};

// The milliseconds until a held button acts again. Each user runs it down by its frame times and
// reads it by its own rule: some act once it has run out, some only once it is below zero.
class cRepeatTimer {
public:
    void Clear() { left = 0; }
    // Once below zero only the sign is read, so it is held there: a menu left open for weeks
    // must not wrap round to a long wait.
    void RunDown(int dt) {
        if (left >= 0) left -= dt;
    }
    bool HasRunOut() const { return left <= 0; }
    bool IsBelowZero() const { return left < 0; }
    // A held button acts and starts the wait again; says whether it was held.
    bool RestartIfHeld(bool held) {
        if (held) left = ButtonRepeatMs;
        return held;
    }
    int MsLeft() const { return left; }

private:
    int left = 0;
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
