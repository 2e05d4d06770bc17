// A side's base: its helicopter lands, refuels and rearms here, and the pad fires homing missiles
// at the enemy helicopter when it comes close.
#ifndef ROTORFRONT_BATTLE_WORLD_LANDING_PAD_H
#define ROTORFRONT_BATTLE_WORLD_LANDING_PAD_H

#include "battle/world/map_object.h"

class cLandingPad : public cMapObject {
public:
    explicit cLandingPad(int team);
    ~cLandingPad() override;

    int Update(int dt) override;
    MapObjectType GetType() const override { return MapObjectLandingPad; }

    // The side's helicopter stands on the pad, or has left it.
    void Occupy() { occupied = true; }
    void Vacate() { occupied = false; }
    // The side is beaten: the pad stops on its last picture and fires no more.
    void Disable() { disabled = true; }

    int animTimer;
    int fireTimer;
    bool occupied;
    bool disabled;
};

#endif
