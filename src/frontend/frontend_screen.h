// The base of the menu screens: a vertical list of text items with a cursor.
#ifndef ROTORFRONT_FRONTEND_FRONTEND_SCREEN_H
#define ROTORFRONT_FRONTEND_FRONTEND_SCREEN_H

#include "frame/flow_code.h"

class cLabel;

enum ScreenId {
    ScreenMainMenu = 0,
    ScreenOptions = 1,
    ScreenAudio = 2,
    ScreenCount = 3,
};

class cFrontendScreen {
public:
    virtual ~cFrontendScreen() {}

    virtual void OnEnter(int) {}
    virtual void OnLeave() {}
    // The shared item behaviour: the item under the cursor in the highlight font.
    virtual int Update(int dt);
    virtual void SetVisible(bool visible);
    virtual int GetScreenId() const = 0;
    virtual int Activate(int) { return FlowNone; }
    virtual int Adjust(int, int) { return FlowNone; }
    virtual int Back() { return FlowNone; }
    // Both play their cursor sound, then move the cursor one item, wrapping at either end.
    virtual void CursorDown();
    virtual void CursorUp();

    int cursor;
    int nextScreen;

protected:
    // The screen's own array of count labels; it is only read once the screen is built.
    cFrontendScreen(int count, cLabel* items) : cursor(0), nextScreen(0), itemCount(count), itemLabels(items) {}

    void MoveCursor(int step);
    // Moves the items from where they were built to the menu layer, 20 pixels apart from firstY,
    // centred.
    void PlaceItems(float firstY);
    // value + step kept within lo..hi (lo wins when hi < lo), without overflowing on a
    // hand-edited value near the ends of int.
    static int StepWithin(int value, int step, long long lo, long long hi);

    const int itemCount;

private:
    cLabel* const itemLabels;
};

// The options and audio screens: their last item is BACK, which, like the back button, returns
// to the main menu.
class cSubScreen : public cFrontendScreen {
public:
    int Activate(int item) override;
    int Back() override;

protected:
    cSubScreen(int count, cLabel* items) : cFrontendScreen(count, items) {}
};

#endif
