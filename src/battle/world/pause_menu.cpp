#include "battle/world/pause_menu.h"

#include "audio/audio_system.h"
#include "frame/flow_code.h"
#include "frame/input.h"

namespace {

enum PauseItem { ItemResume = 0, ItemQuit = 1 };

void Play(int group) { cAudioSystem::Instance()->PlayOmniPresent(group, -1); }

}  // namespace

cPauseMenu::cPauseMenu() : items{{0.0f, 0.0f, LayerOverlay}, {0.0f, 0.0f, LayerOverlay}}, selection(0), repeatTimer{} {}

cPauseMenu::~cPauseMenu() { Hide(); }

void cPauseMenu::Init() {
    const char* texts[2] = {"RESUME", "QUIT TO MENU"};
    const float ys[2] = {100.0f, 120.0f};
    for (int i = 0; i < 2; ++i) {
        items[i].SetLayer(LayerMenu);
        items[i].SetText(texts[i]);
        items[i].SetPosition(0.0f, ys[i]);
        CentreX(items[i]);
    }
    SetVisible(false);
    repeatTimer.Clear();
    // The selection stays where it was: the cursor remembers the item last chosen.
}

void cPauseMenu::SetVisible(bool visible) {
    repeatTimer.Clear();
    for (cLabel& item : items) item.visible = visible;
    Play(visible ? SoundConfirm : SoundBack);
}

void cPauseMenu::Hide() {
    repeatTimer.Clear();
    for (cLabel& item : items) item.visible = false;
}

int cPauseMenu::Update(int dt) {
    for (int i = 0; i < 2; ++i) items[i].frame = selection == i ? 1 : 0;
    cInput* input = cInput::Instance();
    // Acts on every update while held, not only on the press.
    if (input->IsButtonDown(PadSelect)) return Select(selection);
    // Up and down repeat once the timer has run out; both held, both move.
    repeatTimer.RunDown(dt);
    if (!repeatTimer.HasRunOut()) return FlowNone;
    if (repeatTimer.RestartIfHeld(input->IsButtonDown(PadDown))) MoveDown();
    if (repeatTimer.RestartIfHeld(input->IsButtonDown(PadUp))) MoveUp();
    return FlowNone;
}

int cPauseMenu::Select(int item) {
    if (item == ItemResume) {
        Play(SoundConfirm);
        return FlowPlay;
    }
    if (item == ItemQuit) {
        Play(SoundBack);
        return FlowQuit;
    }
    return FlowNone;
}

void cPauseMenu::MoveUp() {
    Play(SoundCursorUp);
    selection = selection != 0 ? 0 : 1;
}

void cPauseMenu::MoveDown() {
    Play(SoundCursorDown);
    selection = selection != 0 ? 0 : 1;
}
