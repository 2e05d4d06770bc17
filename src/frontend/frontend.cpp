#include "frontend/frontend.h"

#include "frame/input.h"
#include "frontend/audio_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"

namespace {

cFrontend* registeredFrontend = nullptr;


}  // namespace

cFrontend::cFrontend() : currentScreen(0), selectLatch(false), backLatch(false), repeatTimer(0) {
    for (cFrontendScreen*& s : screens) s = nullptr;
    registeredFrontend = this;
}

cFrontend::~cFrontend() {
    DestroyScreens();
    if (registeredFrontend == this) registeredFrontend = nullptr;
}

cFrontend* cFrontend::Instance() {
    if (!registeredFrontend) new cFrontend();
    return registeredFrontend;
}

int cFrontend::Start() {
    screens[ScreenMainMenu] = new cMainMenu();
    screens[ScreenOptions] = new cOptionsScreen();
    screens[ScreenAudio] = new cAudioScreen();
    for (cFrontendScreen* s : screens) s->SetVisible(false);
    currentScreen = ScreenMainMenu;
    screens[currentScreen]->OnEnter(currentScreen);
    screens[currentScreen]->SetVisible(true);
    // A button already held now (the select that left the pause menu) is not a press.
    cInput* input = cInput::Instance();
    selectLatch = input->IsButtonDown(PadSelect) != 0;
    backLatch = input->IsButtonDown(PadBack) != 0;
    repeatTimer = 0;
    return 0;
}

int cFrontend::Update(int dt) {
    cInput* input = cInput::Instance();
    cFrontendScreen* screen = screens[currentScreen];
    int result = screen->Update(dt);

    if (input->IsButtonDown(PadSelect) && !selectLatch) {
        result = screen->Activate(screen->cursor);
        selectLatch = true;
    } else if (!input->IsButtonDown(PadSelect)) {
        selectLatch = false;
    }
    if (input->IsButtonDown(PadBack) && !backLatch) {
        result = screen->Back();
        backLatch = true;
    } else if (!input->IsButtonDown(PadBack)) {
        backLatch = false;
    }

    // Only the sign matters; once below zero with nothing held, hold it there so it never wraps.
    if (repeatTimer >= 0) repeatTimer -= dt;
    if (repeatTimer < 0) {
        if (input->IsButtonDown(PadDown)) {
            screen->CursorDown();
            repeatTimer = ButtonRepeatMs;
        }
        if (input->IsButtonDown(PadUp)) {
            screen->CursorUp();
            repeatTimer = ButtonRepeatMs;
        }
        if (input->IsButtonDown(PadLeft)) {
            result = screen->Adjust(screen->cursor, -1);
            repeatTimer = ButtonRepeatMs;
        }
        if (input->IsButtonDown(PadRight)) {
            result = screen->Adjust(screen->cursor, 1);
            repeatTimer = ButtonRepeatMs;
        }
    } else if (!input->IsButtonDown(PadDown) && !input->IsButtonDown(PadUp) && !input->IsButtonDown(PadLeft) &&
               !input->IsButtonDown(PadRight)) {
        repeatTimer = 0;
    }

    if (result == FlowSwitchScreen) {
        screen->OnLeave();
        screen->SetVisible(false);
        currentScreen = screen->nextScreen;
        screens[currentScreen]->OnEnter(currentScreen);
        screens[currentScreen]->SetVisible(true);
    }
    return result;
}

int cFrontend::DestroyScreens() {
    for (cFrontendScreen*& s : screens) {
        delete s;
        s = nullptr;
    }
    return 0;
}
