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
    virtual int Update(int dt) = 0;
    virtual void SetVisible(bool visible) = 0;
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
    explicit cFrontendScreen(int count) : cursor(0), nextScreen(0), itemCount(count) {}

    // The item behaviour every screen shares, over its own array of itemCount labels.
    int UpdateItems(cLabel* items);
    void SetItemsVisible(cLabel* items, bool visible);
    void MoveCursor(int step);
    // Moves the items from where they were built to layer 10, 20 pixels apart from firstY, centred.
    void PlaceItems(cLabel* items, float firstY);
    // The back action of the options and audio screens.
    int ReturnToMainMenu();
    // value + step kept within lo..hi (lo wins when hi < lo), without overflowing on a
    // hand-edited value near the ends of int.
    static int StepWithin(int value, int step, long long lo, long long hi);

    const int itemCount;
};

#endif
