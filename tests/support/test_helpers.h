// Small helpers that tests in several files share: a destruction listener that counts what it is
// told, and the pad's button word set by hand.
#ifndef ROTORFRONT_TESTS_SUPPORT_TEST_HELPERS_H
#define ROTORFRONT_TESTS_SUPPORT_TEST_HELPERS_H

#include "frame/destructible.h"
#include "frame/input.h"

struct cCountingListener : cDestructionListener {
    int calls = 0;
    void OnDestroyed() override { ++calls; }
};

// The button word as the next update reads it, without going through SDL's events.
inline void Hold(int button) { cInput::Instance()->SetButton(button); }
inline void Let(int button) { cInput::Instance()->ClearButton(button); }

#endif
