// The helicopter the player flies with the stick and the weapon buttons.
#ifndef ROTORFRONT_BATTLE_FORCES_USER_CHOPPER_H
#define ROTORFRONT_BATTLE_FORCES_USER_CHOPPER_H

#include "battle/forces/chopper.h"
#include "frame/input.h"

class cUserChopper : public cChopper {
public:
    explicit cUserChopper(int team);
    ~cUserChopper() override;

    int Update(int dt) override;
    UnitType GetType() const override { return UnitHelicopter; }
    // The wanted direction: full sideways, the vertical part shortened on the diagonals.
    void ReadStick(float& dx, float& dy) const;

    enum Latch { LatchTurn = 0, LatchBomb, LatchRocket, LatchDrop, LatchCount };
    cPressLatch buttonLatches[LatchCount];

private:
    void ReadButtons();
};

#endif
