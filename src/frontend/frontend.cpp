/*
 * Owns the three menu screens and feeds them the pad each frame. Start builds them, shows only the
 * main menu and latches the buttons, so Update must not run before it. Update lets the current
 * screen refresh its items. It then maps select and back to Activate and Back. The four
 * directions, under one shared repeat timer, become cursor moves and Adjust. Each of these calls
 * may overwrite result, so the last one to run in a frame decides. A FlowSwitchScreen result moves
 * to that screen's nextScreen.
 */
#include "frontend/frontend.h"

#include "frame/input.h"
#include "frontend/audio_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_screen.h"

namespace {

cFrontend* registeredFrontend = nullptr;

}  // namespace

cFrontend::cFrontend() : currentScreen(0), selectLatch{}, backLatch{}, repeatTimer{} {
    for (cFrontendScreen*& s : screens) s = nullptr;
    registeredFrontend = this;
}

cFrontend::~cFrontend() {
    DestroyScreens();
    // The registration is cleared only while it still names this object, so a frontend made later
    // stays registered.
    if (registeredFrontend == this) registeredFrontend = nullptr;
}

cFrontend* cFrontend::Instance() {
    // The constructor stores itself in registeredFrontend, so the pointer from new need not be
    // kept here.
    if (!registeredFrontend) new cFrontend();
    return registeredFrontend;
}

int cFrontend::Start() {
    screens[ScreenMainMenu] = new cMainMenu();
    screens[ScreenOptions] = new cOptionsScreen();
    screens[ScreenAudio] = new cAudioScreen();
    // Every screen starts hidden; only the one entered below is shown.
    for (cFrontendScreen* s : screens) s->SetVisible(false);
    currentScreen = ScreenMainMenu;
    screens[currentScreen]->OnEnter(currentScreen);
    screens[currentScreen]->SetVisible(true);
    // A button already held now (the select that left the pause menu) is not a press.
    cInput* input = cInput::Instance();
    selectLatch = cPressLatch{input->IsButtonDown(PadSelect) != 0};
    backLatch = cPressLatch{input->IsButtonDown(PadBack) != 0};
    repeatTimer.Clear();
    return 0;
}

int cFrontend::Update(int dt) {
    cInput* input = cInput::Instance();
    cFrontendScreen* screen = screens[currentScreen];
    int result = screen->Update(dt);

    if (selectLatch.Pressed(input->IsButtonDown(PadSelect))) result = screen->Activate(screen->cursor);
    // Back is read after select, so when both are pressed in one frame, Back's result is the one
    // that counts.
    if (backLatch.Pressed(input->IsButtonDown(PadBack))) result = screen->Back();

    bool down = input->IsButtonDown(PadDown), up = input->IsButtonDown(PadUp);
    bool left = input->IsButtonDown(PadLeft), right = input->IsButtonDown(PadRight);
    repeatTimer.RunDown(dt);
    // While the timer has not run out, held directions do nothing. Once it is below zero, each
    // held direction acts and restarts it.
    if (repeatTimer.IsBelowZero()) {
        // Each direction on its own, in this order: several can act in one frame.
        if (repeatTimer.RestartIfHeld(down)) screen->CursorDown();
        if (repeatTimer.RestartIfHeld(up)) screen->CursorUp();
        if (repeatTimer.RestartIfHeld(left)) result = screen->Adjust(screen->cursor, -1);
        if (repeatTimer.RestartIfHeld(right)) result = screen->Adjust(screen->cursor, 1);
    } else if (!down && !up && !left && !right) {
        repeatTimer.Clear();
    }

    // The screen here is the one that was current when the frame began. It is left and hidden
    // before the next one is entered with its own id.
    if (result == FlowSwitchScreen) {
        screen->OnLeave();
        screen->SetVisible(false);
        currentScreen = screen->nextScreen;
        screens[currentScreen]->OnEnter(currentScreen);
        screens[currentScreen]->SetVisible(true);
    }
    return result;
}

// Deleting a null pointer does nothing, so this also works before Start or a second time, as from
// the destructor.
int cFrontend::DestroyScreens() {
    for (cFrontendScreen*& s : screens) {
        delete s;
        s = nullptr;
    }
    return 0;
}
