// Runs the menus between battles: shows one screen at a time and turns the pad into its calls.
#ifndef ROTORFRONT_FRONTEND_FRONTEND_H
#define ROTORFRONT_FRONTEND_FRONTEND_H

#include "frame/input.h"
#include "frontend/frontend_screen.h"

class cFrontend {
public:
    cFrontend();
    ~cFrontend();

    static cFrontend* Instance();

    int Start();
    int Update(int dt);
    int DestroyScreens();

    cFrontendScreen* screens[ScreenCount];
    int currentScreen;
    cPressLatch selectLatch;
    cPressLatch backLatch;
    cRepeatTimer repeatTimer;  // the four directions share it

private:
    cFrontend(const cFrontend&) = delete;
    cFrontend& operator=(const cFrontend&) = delete;
};

#endif
