#include "player_pad.h"

#include "frame/input.h"

namespace {

uint32_t Bit(int button) { return 1u << button; }

// The stick's ways by (dy + 1) * 3 + (dx + 1); the middle holds none.
const int kWays[9] = {PadUpLeft, PadUp, PadUpRight, PadLeft, -1, PadRight, PadDownLeft, PadDown, PadDownRight};

}  // namespace

void cPadHands::Stick(int dx, int dy) {
    stickX = dx < 0 ? -1 : (dx > 0 ? 1 : 0);
    stickY = dy < 0 ? -1 : (dy > 0 ? 1 : 0);
}

void cPadHands::Press(int button) {
    if (pressed >= 0 || chord != ChordNone) return;
    pressed = button;
    pressLeft = PressFrames + 1;
}

uint32_t cPadHands::StickBits() const {
    int way = kWays[(stickY + 1) * 3 + (stickX + 1)];
    return way < 0 ? 0u : Bit(way);
}

bool cPadHands::PressesAtRest() const { return pressed < 0; }

// The shift alone first, so that every buy button's latch is seen up under it (and the gun,
// which buys a van under the shift, is let go); then each purchase's button under the shift,
// let go for a frame before the next; the shift is let go after the last.
uint32_t cPadHands::PurchaseChord() {
    if (chord == ChordNone) {
        if (purchases.empty() || !PressesAtRest()) return 0;
        chord = ChordShift;
        chordLeft = 1;
    }
    uint32_t word = Bit(PadShift);
    switch (chord) {
    case ChordShift:
        if (--chordLeft == 0) chord = ChordButton, chordLeft = HoldFrames;
        break;
    case ChordButton:
        word |= Bit(purchases.front());
        if (--chordLeft == 0) {
            purchases.pop_front();
            chord = ChordLetGo;
            chordLeft = 1;
        }
        break;
    case ChordLetGo:
        if (--chordLeft == 0) {
            chord = purchases.empty() ? ChordNone : ChordButton;
            chordLeft = HoldFrames;
        }
        break;
    case ChordNone: break;
    }
    return word;
}

uint32_t cPadHands::Word() {
    uint32_t word = StickBits();
    uint32_t chordWord = PurchaseChord();
    if (chordWord != 0) {
        word |= chordWord;
    } else {
        if (gun) word |= Bit(PadGun);
        if (pressed >= 0) {
            if (pressLeft > 1) word |= Bit(pressed);
            if (--pressLeft == 0) pressed = -1;
        }
    }
    stickX = stickY = 0;
    gun = false;
    return word;
}
