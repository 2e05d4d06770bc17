// A scripted player's hands on the pad: what its policy wants on a frame, turned into the pad's
// button word as the pad delivers it. A press holds its button down for a few frames and lets it
// go, so that the game's press latches see it; a purchase is the chord the game asks for: the
// shift held alone for a frame, the buy button tapped under it, the shift held a frame more.
#ifndef ROTORFRONT_BENCH_PLAYER_PAD_H
#define ROTORFRONT_BENCH_PLAYER_PAD_H

#include <cstdint>
#include <deque>

class cPadHands {
public:
    // The stick's eight ways and the middle: -1, 0 or 1 across and down.
    void Stick(int dx, int dy);
    int StickX() const { return stickX; }
    int StickY() const { return stickY; }
    void HoldGun() { gun = true; }
    // PadRocket, PadBomb, PadDrop or PadTurn, once; a wish while the button is still moving from
    // the last press, or while a purchase is under way, is dropped.
    void Press(int button);
    // Queues a purchase (PadBuyTank, PadBuyVan, ...), made as soon as no press is moving.
    void Buy(int button) { purchases.push_back(button); }
    int PurchasesWaiting() const { return static_cast<int>(purchases.size()); }
    // The word for this frame; the frame's wishes are then forgotten.
    uint32_t Word();

private:
    static constexpr int PressFrames = 2;  // down, then one frame up before the next press
    static constexpr int HoldFrames = 2;   // the buy button under the shift
    enum ChordStep { ChordNone, ChordShift, ChordButton, ChordLetGo };

    uint32_t StickBits() const;
    bool PressesAtRest() const;
    uint32_t PurchaseChord();

    int stickX = 0, stickY = 0;
    bool gun = false;
    int pressed = -1;   // the button being pressed, or -1
    int pressLeft = 0;  // frames it stays down, then one up
    std::deque<int> purchases;
    ChordStep chord = ChordNone;
    int chordLeft = 0;
};

#endif
