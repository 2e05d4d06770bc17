#include "frame/input.h"

#include "frame/platform.h"

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cInput* cInput::Instance() {
    static cInput* instance = nullptr;
    if (!instance) instance = new cInput();
    return instance;
}

cInput::cInput() : buttons(0), quitRequested(false), joystick(nullptr) {}

int cInput::Init() {
    joystick = SDL_JoystickOpen(0);
    if (!joystick) return 1;
    buttons = 0;
    quitRequested = false;
    return 0;
}

void cInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_JOYBUTTONDOWN:
            SetButton(event.jbutton.button);
            break;
        case SDL_JOYBUTTONUP:
            ClearButton(event.jbutton.button);
            break;
        case SDL_QUIT:
            quitRequested = true;
            break;
        default: {
            // A desktop's stand-ins for the pad (the keyboard) come through the platform.
            int n = 0;
            bool down = false;
            if (PlatformEventToButton(event, &n, &down)) {
                if (down)
                    SetButton(n);
                else
                    ClearButton(n);
            }
            break;
        }
        }
    }
}

// The word has 32 bits; SDL reports button numbers up to 255, which must not shift past it.
int cInput::IsButtonDown(int n) const {
    if (n < 0 || n >= 32) return 0;
    return (buttons >> n) & 1u ? 1 : 0;
}

void cInput::SetButton(int n) {
    if (n < 0 || n >= 32) return;
    buttons |= 1u << n;
}

void cInput::ClearButton(int n) {
    if (n < 0 || n >= 32) return;
    buttons &= ~(1u << n);
}

int cInput::Shutdown() {
    if (joystick) {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
    }
    return 0;
}
