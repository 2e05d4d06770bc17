/*
 * The cursor, highlight and placement shared by the menu screens, and the BACK behaviour of the
 * sub screens.
 */
#include "frontend/frontend_screen.h"

#include "audio/audio_system.h"
#include "frame/label.h"

void cFrontendScreen::CursorDown() {
    cAudioSystem::Instance()->PlayOmniPresent(SoundCursorDown, -1);
    MoveCursor(1);
}

void cFrontendScreen::CursorUp() {
    cAudioSystem::Instance()->PlayOmniPresent(SoundCursorUp, -1);
    MoveCursor(-1);
}

int cFrontendScreen::Update(int) {
    // Runs every frame: the item under the cursor shows frame 1 and every other item frame 0, so a
    // moved cursor shows on the next update.
    for (int i = 0; i < itemCount; ++i) itemLabels[i].frame = i == cursor ? 1 : 0;
    return FlowNone;
}

void cFrontendScreen::SetVisible(bool visible) {
    for (int i = 0; i < itemCount; ++i) itemLabels[i].visible = visible;
}

// With no items the cursor stays where it is.
void cFrontendScreen::MoveCursor(int step) {
    if (itemCount <= 0) return;
    cursor += step;
    // The cursor wraps at either end. With 3 items, 2 + 1 becomes 0 and 0 - 1 becomes 2.
    if (cursor > itemCount - 1) cursor = 0;
    if (cursor < 0) cursor = itemCount - 1;
}

void cFrontendScreen::PlaceItems(float firstY) {
    for (int i = 0; i < itemCount; ++i) {
        itemLabels[i].SetLayer(LayerMenu);
        itemLabels[i].SetPosition(0.0f, firstY + static_cast<float>(20 * i));
        CentreX(itemLabels[i]);
    }
}

int cSubScreen::Activate(int item) {
    // Only the last item, BACK, acts; any other item returns FlowNone.
    if (item != itemCount - 1) return FlowNone;
    return Back();
}

int cSubScreen::Back() {
    nextScreen = ScreenMainMenu;
    cAudioSystem::Instance()->PlayOmniPresent(SoundBack, -1);
    return FlowSwitchScreen;
}

int cFrontendScreen::StepWithin(int value, int step, long long lo, long long hi) {
    // The sum is taken in long long, so an int value plus an int step cannot overflow. For
    // example, INT_MAX + 1 with hi 15 comes out as 15.
    long long v = static_cast<long long>(value) + step;
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}
